// What the user does while a play runs against a board that answers at its own pace: each action
// taken while a row's reply is owed, and while the play hands the window a turn between rows that
// send nothing. The running pass goes on row by row, each row sent once and in order, and the
// play ends as it would have.
#include "kit/TabPanel.h"
#include "kit/Timer.h"
#include "mcu/McuTexts.h"
#include "script/PlayRig.h"
#include "script/PlayRunning.h"
#include "script/files/ScriptFileTexts.h"
#include "script/play/Executor.h"
#include "script/play/PlayTexts.h"
#include "shared/PlayMachine.h"
#include "support/PacedBoard.h"
#include "support/RowPointer.h"
#include "support/SelectedSlaves.h"
#include "support/SlaveBay.h"
#include "transport/SendOperation.h"
#include "transport/TransportTexts.h"

#include <QDialog>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Phase = shared::PlayMachine::Phase;
using script::play::PlayControls;
using testsupport::PacedBoard;
using testsupport::PlayRig;

const QString Exec = QStringLiteral("Execute_IREG_ACCSESS");

// The framed script: six writes of register 0x02, 11 .. 66, each a value row and an Execute row;
// after the third, more rows that send nothing than the executor plays at once.
//   0 Start_of_script, 1-6 values 11 .. 33 and their Executes, 7-70 rows that send nothing,
//   71-76 values 44 .. 66 and their Executes, 77 End_of_script.
constexpr int NoteRows = script::play::Executor::SliceRows;
constexpr int RowsAfterNotes = 1 + 6 + NoteRows;
constexpr int LastRow = RowsAfterNotes + 6;

// What stands right after the rows that send nothing, where the play resumes from its turn: the
// value row 44 as above, or, before it, one more row.
enum class AfterNotes
{
    Value,
    Connect,   // a Connect row for the port open already
    Write,     // an Execute row, writing 33 again
    TickSlave, // slave 2's box ticked
    Scan,      // a slave scan, slave 2's box ticked before the play
    ClearScan, // "CLR Scan", slave 2's box ticked before the play
};

const QString McuPush = QStringLiteral("MCU_panel_and_Push_1");

void addScript(PlayRig& rig, AfterNotes afterNotes)
{
    const auto addWrite = [&rig](int value) {
        rig.addRow(QStringLiteral("IREG_02_data_set"), QStringLiteral("REG_panel_and_Push_2"),
                   QString::number(value));
        rig.addRow(Exec, QStringLiteral("REG_panel_and_Push_1"));
    };
    for (int value : {11, 22, 33})
        addWrite(value);
    for (int i = 0; i < NoteRows; ++i)
        rig.addRow(QStringLiteral("note"), QStringLiteral("PLAY_panel_and_Push_1"));
    if (afterNotes == AfterNotes::Connect)
        rig.addRow(QStringLiteral("Slect_USB_device"), McuPush, QStringLiteral("0"));
    else if (afterNotes == AfterNotes::Write)
        rig.addRow(Exec, QStringLiteral("REG_panel_and_Push_1"));
    else if (afterNotes == AfterNotes::TickSlave)
        rig.addRow(QStringLiteral("Slave_2_select_on"), McuPush);
    else if (afterNotes == AfterNotes::Scan)
        rig.addRow(QStringLiteral("Scan_Slave_MCU"), McuPush);
    else if (afterNotes == AfterNotes::ClearScan)
        rig.addRow(QStringLiteral("CLR_scan_slave"), QStringLiteral("MCU_panel_and_Push_0"));
    for (int value : {44, 55, 66})
        addWrite(value);
}

// "Binary List": BA, the script the binary row plays, and a longer and a shorter one, each line a
// write of register 0x02.
const std::vector<int> BA{0xA1, 0xA2, 0xA3, 0xA4};
const std::vector<int> BB{0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6};
const std::vector<int> BC{0xC1};
const std::pair<const char*, const std::vector<int>*> BinaryScripts[] = {
    {"BA.txt", &BA}, {"BB.txt", &BB}, {"BC.txt", &BC}};

QByteArray binaryScript(const std::vector<int>& values)
{
    QByteArray text;
    for (int v : values)
        text += "30A002" + QByteArray::number(v, 16).toUpper() + '\n';
    return text;
}

void writeBinaryList(PlayRig& rig, const QByteArray& list)
{
    rig.fakes.folder.writeFile(QStringLiteral("Bin_Scripts/Tindral.scp"), list);
}

// The binary scripts in place, the list loaded, and the binary row after the last write, row 77,
// naming No. 0 as "Add Binary script" inserts it.
void addBinaryRow(PlayRig& rig)
{
    QByteArray list;
    for (const auto& [name, values] : BinaryScripts) {
        rig.fakes.folder.writeFile(QStringLiteral("Bin_Scripts/") + QLatin1String(name),
                                   binaryScript(*values));
        list += QByteArray(name) + ",\n";
    }
    writeBinaryList(rig, list);
    rig.get<kit::PushButton>("PushButton27").push();
    rig.addRow(QStringLiteral("Execute_Binary_script"), QStringLiteral("BINARY_panel_and_Push_1"),
               QStringLiteral("2"));
    const int row = rig.script().listCount() - 1;
    rig.script().setCell(row, script::record::LabelName, QLatin1String(BinaryScripts[0].first));
    rig.script().setCell(row, script::record::LabelNo, QStringLiteral("0"));
}

// When the user acts.
enum class Moment
{
    ReplyOwed,      // the second write, row 4, awaits its reply
    BetweenRows,    // the play's turn before row 71, among rows that send nothing
    BinaryLineOwed, // the binary row, 77, awaits the reply to BA's second line
};

struct DuringPlay
{
    const char* name;
    std::function<void(PlayRig&)> act;
    Moment moment;
    std::vector<int> writes; // the values written to register 0x02, in the order the board got them
    const char* status;
    QStringList messages;
    const char* startRowText = "0";
    AfterNotes afterNotes = AfterNotes::Value;
    // The slaves selected as the play writes 44, its first write after the user acted; unset: not
    // looked at.
    std::optional<QList<int>> linesAt44 = std::nullopt;
    int scanFrames = 0; // the slave scan's select mask writes and probes
    // A silent slave's probe given up by "CLR log" rather than at its time-out.
    bool probesCleared = false;
};

void PrintTo(const DuringPlay& d, std::ostream* os)
{
    *os << d.name;
}

// "Start Exe.No." entered with Return.
std::function<void(PlayRig&)> startRow(const char* text)
{
    return [text](PlayRig& rig) { rig.enter("TextField197", QLatin1String(text)); };
}

// Out of range, Return corrects the text; a second Return enters the corrected row.
std::function<void(PlayRig&)> startRowTwice(const char* text)
{
    return [text](PlayRig& rig) {
        rig.enter("TextField197", QLatin1String(text));
        rig.get<kit::TextField>("TextField197").typeKey(QString(QChar(13)));
    };
}

// A segment of the play control clicked.
std::function<void(PlayRig&)> click(int segment)
{
    return [segment](PlayRig& rig) { rig.click(segment); };
}

// The last value row, 75, dragged to the top, above the row playing.
void dragRow(PlayRig& rig)
{
    rig.script().dragRow(LastRow - 2, 1);
}

// The top row the script list shows, as the screen last showed it, as the user sees it.
int topRowShown(PlayRig& rig)
{
    kit::Listbox& list = rig.script();
    list.showNow();
    return list.view()->rowAt(list.view()->rowHeight(0) / 2);
}

// The button pressed on the top row the list shows, the pointer moved 2 px, let go on that row:
// a click, to look at the row.
void clickMoved(PlayRig& rig)
{
    const int row = topRowShown(rig);
    ASSERT_GE(row, 0);
    testsupport::RowPointer::pressMoveLetGo(rig.script(), row, {{0, 2}});
    EXPECT_EQ(rig.m().Selected_Line, row) << "the row is clicked";
}

// The button pressed on the top row the list shows and moved 3 px, then let go where the list
// never sees it: over a box that opened over the window meanwhile, as the play's end message
// does, or over another window.
std::function<void(PlayRig&)> heldAndLetGoAway(bool overABox)
{
    return [overABox](PlayRig& rig) {
        const int row = topRowShown(rig);
        ASSERT_GE(row, 0);
        testsupport::RowPointer::pressAndMove(rig.script(), row, {{0, 3}});
        EXPECT_EQ(rig.m().Selected_Line, row) << "the row is clicked";
        QDialog box(overABox ? rig.form().canvas()->window() : nullptr);
        box.setModal(overABox);
        box.show();
        QTest::mouseRelease(&box, Qt::LeftButton, {}, box.rect().center());
        box.close();
    };
}

// The button pressed on the top row the list shows, dragged down a row and on over the tab panel,
// let go there: off the list, no drop.
void letGoOverTheTabs(PlayRig& rig)
{
    const int row = topRowShown(rig);
    ASSERT_GE(row, 0);
    kit::Listbox& list = rig.script();
    const QWidget* tabs = rig.get<kit::TabPanel>("TabPanel1").widget();
    const QPoint over = testsupport::RowPointer::moveTo(list, row, *tabs, tabs->rect().center());
    testsupport::RowPointer::pressMoveLetGo(list, row, {{0, list.view()->rowHeight(0)}, over});
    EXPECT_EQ(rig.m().Selected_Line, row) << "the row is clicked";
}

void clearLog(PlayRig& rig)
{
    rig.get<kit::PushButton>("PushButton2").push();
}

// "Send", its field holding the play's last write (33).
void send(PlayRig& rig)
{
    rig.get<kit::PushButton>("PushButton1").push();
}

// The "REGs" tab's Execute, register 0x02 ticked for writing with the value the play set (33).
void executeRegisters(PlayRig& rig)
{
    rig.get<kit::PushButton>("PushButton9").push();
}

// "Scan Slave": slave 2 answers, the others are silent and their probes time out.
void scanSlaves(PlayRig& rig)
{
    rig.get<kit::PushButton>("PushButton7").push();
}

// "Send", then the "REGs" tab's Execute while its request awaits the reply: refused as ever.
void sendThenExecuteRegisters(PlayRig& rig)
{
    send(rig);
    executeRegisters(rig);
}

// " Remove all script" chosen under the script list, a file ready for its save dialog.
void removeAll(PlayRig& rig)
{
    rig.fakes.dialogs.queueSavePath(rig.fakes.folder.filePath(QStringLiteral("kept.txt")));
    rig.get<kit::PopupMenu>("PopupMenu75").setListIndex(10);
    EXPECT_TRUE(rig.fakes.dialogs.saveSuggestions().isEmpty()) << "no save dialog";
    EXPECT_EQ(rig.get<kit::PopupMenu>("PopupMenu75").listIndex(), 0);
}

// "ReLabel and SAVE script": the file holds every row, and the play goes on with them.
void saveScript(PlayRig& rig)
{
    rig.fakes.dialogs.queueSavePath(rig.fakes.folder.filePath(QStringLiteral("kept.txt")));
    rig.get<kit::PopupMenu>("PopupMenu75").setListIndex(4);
    const QByteArray saved = rig.fakes.folder.readFile(QStringLiteral("kept.txt"));
    EXPECT_EQ(saved.count('\n'), LastRow + 1);
}

// The lines "Selected Binary Code" shows, which a binary row sends.
QStringList viewerLines(PlayRig& rig)
{
    auto& loaded = rig.get<kit::Listbox>("Listbox3");
    QStringList out;
    for (int r = 0; r < loaded.listCount(); ++r)
        out << loaded.cell(r, 1);
    return out;
}

// A row of "Binary List" clicked, to look at its script: the lines the play sends from, the row
// noted and the row highlighted all stay.
std::function<void(PlayRig&)> clickBinaryRow(int row)
{
    return [row](PlayRig& rig) {
        auto& list = rig.get<kit::Listbox>("Listbox2");
        const QStringList before = viewerLines(rig);
        list.clickCell(row, 1);
        EXPECT_EQ(viewerLines(rig), before);
        EXPECT_EQ(rig.m().Selected_Line_script, 0);
        EXPECT_EQ(list.listIndex(), 0);
    };
}

// A key pressed in "Binary List" with the highlight on `from`, where a click before the play may
// have left it: the key would move it, and everything stays as it was.
std::function<void(PlayRig&)> keyInBinaryList(int from, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                                              const char* text = "")
{
    return [=](PlayRig& rig) {
        auto& list = rig.get<kit::Listbox>("Listbox2");
        list.setListIndex(from);
        const QStringList before = viewerLines(rig);
        const int noted = rig.m().Selected_Line_script;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString::fromLatin1(text));
        QCoreApplication::sendEvent(list.view(), &press);
        EXPECT_EQ(list.listIndex(), from);
        EXPECT_EQ(list.selectedRows(), std::vector<int>{from});
        EXPECT_EQ(viewerLines(rig), before);
        EXPECT_EQ(rig.m().Selected_Line_script, noted);
    };
}

// "Load Bin.List" of a list that now has BB at No. 0: the next pass plays BB.
void reloadBinaryList(PlayRig& rig)
{
    writeBinaryList(rig, "BB.txt,\nBA.txt,\n");
    rig.get<kit::PushButton>("PushButton27").push();
}

// "Add Bin.Code" of BB: a row appended after BC.
void addBinaryCode(PlayRig& rig)
{
    rig.fakes.dialogs.queueOpenPath(rig.fakes.folder.filePath(QStringLiteral("Bin_Scripts/BB.txt")));
    rig.get<kit::PushButton>("PushButton29").push();
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox2").listCount(), 4);
}

// "CLR Bin.Code" of the converted codes a conversion left.
void clearBinaryCode(PlayRig& rig)
{
    auto& codes = rig.get<kit::Listbox>("Listbox7");
    codes.addRow(QStringList{QStringLiteral("1"), QStringLiteral("30A002B1")});
    rig.get<kit::PushButton>("PushButton28").push();
    EXPECT_EQ(codes.listCount(), 0);
}

const QStringList PlayRunning{script::PlayRunning::message()};
const QString AwaitingReply = transport::TransportTexts::awaitingReplyMessage();

const std::vector<int> OnePass{0x11, 0x22, 0x33, 0x44, 0x55, 0x66};

std::vector<int> passes(std::vector<int> first, const std::vector<int>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<int> PassWithBA = passes(OnePass, BA);

// A pass with 33 written again after the play's write of it (by the user, or by the Execute row
// after the rows that send nothing), and one with 33 written again by both, the user's first.
const std::vector<int> PassWith33Twice{0x11, 0x22, 0x33, 0x33, 0x44, 0x55, 0x66};
const std::vector<int> PassWith33Thrice{0x11, 0x22, 0x33, 0x33, 0x33, 0x44, 0x55, 0x66};

const QString OneSlaveFound = mcu::McuTexts::scanDoneMessage(1);
constexpr int ScanFrames = 16;

class ActingDuringAPlay : public ::testing::TestWithParam<DuringPlay>
{
protected:
    void SetUp() override
    {
        rig.open();
        // The version probe answered, so that only the play's requests go out.
        ASSERT_TRUE(rig.answerProbe());
        rig.selectForWrite(0x02, QStringLiteral("00"));
        bay.setPresent(2, 0x12);
        rig.fakes.board.setSlaveBay(&bay);
        const AfterNotes afterNotes = GetParam().afterNotes;
        if (afterNotes == AfterNotes::Scan || afterNotes == AfterNotes::ClearScan)
            rig.get<kit::CheckBox>("CheckBox9").setValue(true);
        // A select line moves only while no request awaits its reply, and each write goes to the
        // slaves selected then.
        rig.fakes.shell.onRun = [this](const QString& command) {
            if (command.contains(QLatin1String("gpio"))) {
                EXPECT_FALSE(transport::SendOperation::awaitingReply(rig.context()))
                    << "a select line moved under a request: " << command.toStdString();
            }
        };
        rig.fakes.serial.onWrite = [this](const QByteArray& w) {
            if (w.size() > 3 && quint8(w.at(0)) == 0x30 && quint8(w.at(2)) == 0x02)
                linesAtWrites.append(testsupport::selectedSlaves(rig.fakes.shell.commands()));
        };
        addScript(rig, afterNotes);
        const bool binary = GetParam().moment == Moment::BinaryLineOwed;
        if (binary)
            addBinaryRow(rig);
        rig.frame();
        const bool more = GetParam().afterNotes != AfterNotes::Value;
        ASSERT_EQ(rig.script().listCount(), LastRow + 1 + (binary ? 1 : 0) + (more ? 1 : 0));
        rig.fakes.board.clearLogs();
        linesAtWrites.clear();
    }
    void TearDown() override
    {
        rig.fakes.shell.onRun = nullptr;
        rig.fakes.serial.onWrite = nullptr;
    }

    Phase phase() { return rig.context().play.phase(rig.m()); }
    bool at(Moment moment)
    {
        if (moment == Moment::ReplyOwed)
            return phase() == Phase::AwaitingReply && rig.fakes.board.writes().size() == 2;
        if (moment == Moment::BinaryLineOwed)
            return phase() == Phase::AwaitingReply &&
                   rig.fakes.board.writes().size() == qsizetype(OnePass.size()) + 2;
        return phase() == Phase::Dispatching && rig.context().play.resumePending();
    }
    static int rowAt(Moment moment)
    {
        if (moment == Moment::ReplyOwed)
            return 4;
        return moment == Moment::BetweenRows ? RowsAfterNotes : LastRow;
    }
    // Lets the play go on, reply by reply and turn by turn, until `stop` holds or nothing more
    // moves it; true when `stop` held.
    bool runUntil(PacedBoard& line, const std::function<bool()>& stop)
    {
        for (int guard = 0; guard < 10000; ++guard) {
            if (stop())
                return true;
            if (rig.context().play.resumePending()) {
                if (!QTest::qWaitFor([this] { return !rig.context().play.resumePending(); }, 1000))
                    return false;
                continue;
            }
            EXPECT_LE(line.chunksOnTheWay(), 1u) << "one request on the line at a time";
            if (line.runNext())
                continue;
            // A slave that is not there never answers: its probe's time-out comes, or "CLR log"
            // gives it up; a request that waits for what a probe given up may still send goes
            // at the end of that probe's time-out.
            auto& timer = rig.get<kit::Timer>("Timer1");
            if ((rig.m().SLAVE_SCAN_MODE != 1 && !rig.context().line.held) || !timer.isRunning())
                return false;
            if (GetParam().probesCleared && !rig.context().line.held)
                clearLog(rig);
            else
                timer.fire();
        }
        return false;
    }
    // The values written to register 0x02; a scan's select mask writes are only counted.
    std::vector<int> writes(int& maskWrites)
    {
        std::vector<int> out;
        for (const auto& w : rig.fakes.board.writes()) {
            if (w.address == 0xFE) {
                ++maskWrites;
                continue;
            }
            EXPECT_EQ(w.address, 0x02);
            out.push_back(w.value);
        }
        return out;
    }
    QStringList cells(int column)
    {
        QStringList out;
        for (int r = 0; r < rig.script().listCount(); ++r)
            out << rig.script().cell(r, column);
        return out;
    }

    PlayRig rig;
    testsupport::SlaveBay bay;
    QList<QList<int>> linesAtWrites;
};

} // namespace

TEST_P(ActingDuringAPlay, SendsEveryRowOnceInOrderAndEndsAsThePlayWould)
{
    const DuringPlay& d = GetParam();
    // About 57,600 baud: a write's acknowledgement a few milliseconds after its request.
    PacedBoard line(rig.fakes.serial, rig.fakes.clock, {4, 0, -1, 0});
    // The play's turns come one by one, so that the user can act in one of them.
    line.deliverWithoutTurns(true);
    const QStringList commands = cells(script::record::Command);
    const QStringList values = cells(script::record::Val1);
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("2"));
    rig.click(PlayControls::PlayAll);

    ASSERT_TRUE(runUntil(line, [&] { return at(d.moment); }))
        << rig.status().toStdString() << " at row " << rig.m().EXECUTING_LIST_LINE << ", "
        << rig.fakes.board.writes().size() << " writes";
    ASSERT_EQ(rig.m().EXECUTING_LIST_LINE, rowAt(d.moment));
    d.act(rig);
    runUntil(line, [] { return false; });

    int maskWrites = 0;
    EXPECT_EQ(writes(maskWrites), d.writes);
    EXPECT_EQ(maskWrites, d.scanFrames / 2);
    EXPECT_EQ(rig.fakes.board.frames().size(), qsizetype(d.writes.size()) + d.scanFrames)
        << "nothing but the writes and the scan";
    if (d.linesAt44) {
        const auto at = std::find(d.writes.begin(), d.writes.end(), 0x44) - d.writes.begin();
        ASSERT_LT(at, linesAtWrites.size());
        EXPECT_EQ(linesAtWrites.at(at), *d.linesAt44);
    }
    EXPECT_EQ(rig.status(), QLatin1String(d.status));
    EXPECT_EQ(rig.messages(), d.messages) << rig.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(phase(), Phase::Idle);
    EXPECT_TRUE(line.quiet());
    EXPECT_EQ(rig.get<kit::TextField>("TextField197").text(), QLatin1String(d.startRowText));
    EXPECT_EQ(cells(script::record::Command), commands);
    EXPECT_EQ(cells(script::record::Val1), values);
    EXPECT_EQ(rig.m().NEED_RELABEL, 0) << "nothing marks the labels stale";
    kit::Listbox& list = rig.script();
    list.showNow();
    const QRect current = list.view()->visualRect(list.model().index(list.listIndex(), 0));
    EXPECT_TRUE(list.view()->viewport()->rect().intersects(current))
        << "the list shows the row the play ended on, " << list.listIndex();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Play, ActingDuringAPlay,
    ::testing::Values(
        // A start row entered counts from the next pass; past the end it is the last row.
        DuringPlay{"StartRowAheadWhileAReplyIsOwed", startRow("73"), Moment::ReplyOwed,
                   passes(OnePass, {0x55, 0x66}), "Done all", {}, "73"},
        DuringPlay{"StartRowAheadBetweenRows", startRow("73"), Moment::BetweenRows,
                   passes(OnePass, {0x55, 0x66}), "Done all", {}, "73"},
        DuringPlay{"StartRowBehindWhileAReplyIsOwed", startRow("3"), Moment::ReplyOwed,
                   passes(OnePass, {0x22, 0x33, 0x44, 0x55, 0x66}), "Done all", {}, "3"},
        DuringPlay{"StartRowBehindBetweenRows", startRow("3"), Moment::BetweenRows,
                   passes(OnePass, {0x22, 0x33, 0x44, 0x55, 0x66}), "Done all", {}, "3"},
        DuringPlay{"StartRowOutOfRangeWhileAReplyIsOwed", startRowTwice("700"), Moment::ReplyOwed,
                   OnePass, "Done all", {}, "77"},
        DuringPlay{"StartRowOutOfRangeBetweenRows", startRowTwice("700"), Moment::BetweenRows,
                   OnePass, "Done all", {}, "77"},
        // The rows stay where they are, and the user is told why.
        DuringPlay{"RowDraggedWhileAReplyIsOwed", dragRow, Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"RowDraggedBetweenRows", dragRow, Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        // A press let go on its row, the pointer moved between, is a click and no drag.
        DuringPlay{"RowClickedMovingWhileAReplyIsOwed", clickMoved, Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", {}},
        DuringPlay{"RowClickedMovingBetweenRows", clickMoved, Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", {}},
        // Let go where the list never sees it, the press ends there: the list follows the play.
        DuringPlay{"RowHeldWhileABoxOpensWhileAReplyIsOwed", heldAndLetGoAway(true), Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", {}},
        DuringPlay{"RowHeldLetGoOverAnotherWindowWhileAReplyIsOwed", heldAndLetGoAway(false), Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", {}},
        // Dragged off the list, the press is no drop: the play goes on, and nothing is refused.
        DuringPlay{"RowLetGoOverTheTabsWhileAReplyIsOwed", letGoOverTheTabs, Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", {}},
        DuringPlay{"RowLetGoOverTheTabsBetweenRows", letGoOverTheTabs, Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", {}},
        DuringPlay{"RemoveAllWhileAReplyIsOwed", removeAll, Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"RemoveAllBetweenRows", removeAll, Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"SavedWhileAReplyIsOwed", saveScript, Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", {}},
        DuringPlay{"SavedBetweenRows", saveScript, Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", {}},
        // A play start is refused with one message; the play goes on as it was.
        DuringPlay{"PlayAllWhileAReplyIsOwed", click(PlayControls::PlayAll), Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"PlayAllBetweenRows", click(PlayControls::PlayAll), Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"ClearAndRunOnceWhileAReplyIsOwed", click(PlayControls::ClearAndRunOnce), Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"ClearAndRunOnceBetweenRows", click(PlayControls::ClearAndRunOnce), Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"StepWhileAReplyIsOwed", click(PlayControls::Step), Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"StepBetweenRows", click(PlayControls::Step), Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"RunToBreakWhileAReplyIsOwed", click(PlayControls::RunToBreak), Moment::ReplyOwed,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        DuringPlay{"RunToBreakBetweenRows", click(PlayControls::RunToBreak), Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", PlayRunning},
        // The play's own request given up ends the play on its row, and its late reply moves
        // nothing; with no request of the play's on the line, the play goes on.
        DuringPlay{"ClearLogWhileAReplyIsOwed", clearLog, Moment::ReplyOwed,
                   {0x11, 0x22}, "CLR log #4", {}},
        DuringPlay{"ClearLogBetweenRows", clearLog, Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", {}},
        // A request of the user's goes out between the play's rows: the rows that send nothing go
        // on, the play's next request goes once its reply has come, and that reply is no row's.
        DuringPlay{"SendBeforeAValueRow", send, Moment::BetweenRows,
                   passes(PassWith33Twice, OnePass), "Done all", {}},
        DuringPlay{"SendBeforeAConnectRow", send, Moment::BetweenRows,
                   passes(PassWith33Twice, OnePass), "Done all", {}, "0", AfterNotes::Connect},
        DuringPlay{"SendBeforeAWrite", send, Moment::BetweenRows,
                   passes(PassWith33Thrice, PassWith33Twice), "Done all", {}, "0", AfterNotes::Write},
        DuringPlay{"RegistersExecutedBeforeAValueRow", executeRegisters, Moment::BetweenRows,
                   passes(PassWith33Twice, OnePass), "Done all", {}},
        DuringPlay{"RegistersExecutedBeforeAConnectRow", executeRegisters, Moment::BetweenRows,
                   passes(PassWith33Twice, OnePass), "Done all", {}, "0", AfterNotes::Connect},
        DuringPlay{"RegistersExecutedBeforeAWrite", executeRegisters, Moment::BetweenRows,
                   passes(PassWith33Thrice, PassWith33Twice), "Done all", {}, "0", AfterNotes::Write},
        // The user's second press, refused for the first one's reply, is no row's either.
        DuringPlay{"SendThenRegistersExecutedBeforeAWrite", sendThenExecuteRegisters, Moment::BetweenRows,
                   passes(PassWith33Thrice, PassWith33Twice), "Done all", {AwaitingReply}, "0",
                   AfterNotes::Write},
        // A slave row behind the user's request changes the selection once its reply has come: the
        // ticked box's slave alone, not slave 0 beside it as Connect left it.
        DuringPlay{"SendBeforeASlaveTicked", send, Moment::BetweenRows,
                   passes(PassWith33Twice, OnePass), "Done all", {}, "0", AfterNotes::TickSlave, QList<int>{2}},
        DuringPlay{"SendBeforeAScan", send, Moment::BetweenRows,
                   passes(PassWith33Twice, OnePass), "Done all", {OneSlaveFound, OneSlaveFound}, "0",
                   AfterNotes::Scan, QList<int>{2}, ScanFrames},
        DuringPlay{"SendBeforeAScanCleared", send, Moment::BetweenRows,
                   passes(PassWith33Twice, OnePass), "Done all", {}, "0", AfterNotes::ClearScan, QList<int>{}},
        // A scan of the user's between the play's rows: its end moves no row, and the play's next
        // write goes once the scan's last probe has timed out.
        DuringPlay{"ScanBeforeAValueRow", scanSlaves, Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", {OneSlaveFound}, "0", AfterNotes::Value,
                   QList<int>{}, ScanFrames},
        DuringPlay{"ScanBeforeAWrite", scanSlaves, Moment::BetweenRows,
                   passes(PassWith33Twice, PassWith33Twice), "Done all", {OneSlaveFound}, "0",
                   AfterNotes::Write, QList<int>{}, ScanFrames},
        DuringPlay{"ScanGivenUpStepByStepBeforeAWrite", scanSlaves, Moment::BetweenRows,
                   passes(PassWith33Twice, PassWith33Twice), "Done all", {OneSlaveFound}, "0",
                   AfterNotes::Write, QList<int>{}, ScanFrames, true},
        // The play's scan row waits for the user's scan to end, then only ends it again.
        DuringPlay{"ScanBeforeAScan", scanSlaves, Moment::BetweenRows,
                   passes(OnePass, OnePass), "Done all", {OneSlaveFound, OneSlaveFound, OneSlaveFound},
                   "0", AfterNotes::Scan, QList<int>{2}, ScanFrames},
        // The binary row sends its own lines, whatever is clicked to be looked at.
        DuringPlay{"LongerBinaryScriptClickedWhileALineIsOwed", clickBinaryRow(1), Moment::BinaryLineOwed,
                   passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        DuringPlay{"ShorterBinaryScriptClickedWhileALineIsOwed", clickBinaryRow(2), Moment::BinaryLineOwed,
                   passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        // A key that would move the highlight off the script the viewer holds is refused as a click.
        DuringPlay{"DownKeyInBinaryListWhileALineIsOwed", keyInBinaryList(0, Qt::Key_Down),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        DuringPlay{"UpKeyInBinaryListWhileALineIsOwed", keyInBinaryList(2, Qt::Key_Up),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        DuringPlay{"PageDownInBinaryListWhileALineIsOwed", keyInBinaryList(0, Qt::Key_PageDown),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        DuringPlay{"PageUpInBinaryListWhileALineIsOwed", keyInBinaryList(2, Qt::Key_PageUp),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        DuringPlay{"CtrlHomeInBinaryListWhileALineIsOwed", keyInBinaryList(2, Qt::Key_Home, Qt::ControlModifier),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        DuringPlay{"CtrlEndInBinaryListWhileALineIsOwed", keyInBinaryList(0, Qt::Key_End, Qt::ControlModifier),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        DuringPlay{"ShiftDownInBinaryListWhileALineIsOwed", keyInBinaryList(0, Qt::Key_Down, Qt::ShiftModifier),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        // Shift+Tab moves the focus on, never the highlight: nothing to refuse.
        DuringPlay{"ShiftTabInBinaryListWhileALineIsOwed", keyInBinaryList(1, Qt::Key_Backtab, Qt::ShiftModifier),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", {}},
        // Typed, a row's number is searched for; Ctrl+Space takes the highlight away.
        DuringPlay{"NumberTypedInBinaryListWhileALineIsOwed", keyInBinaryList(0, Qt::Key_2, {}, "2"),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        DuringPlay{"CtrlSpaceInBinaryListWhileALineIsOwed", keyInBinaryList(0, Qt::Key_Space, Qt::ControlModifier, " "),
                   Moment::BinaryLineOwed, passes(PassWithBA, PassWithBA), "Done all", PlayRunning},
        // The list changes for later passes only; the converted codes are not the row's lines.
        DuringPlay{"BinaryListLoadedWhileALineIsOwed", reloadBinaryList, Moment::BinaryLineOwed,
                   passes(PassWithBA, passes(OnePass, BB)), "Done all", {}},
        DuringPlay{"BinaryCodeAddedWhileALineIsOwed", addBinaryCode, Moment::BinaryLineOwed,
                   passes(PassWithBA, PassWithBA), "Done all",
                   {script::files::ScriptFileTexts::binaryScriptAddedMessage(QStringLiteral("BB.txt"))}},
        DuringPlay{"BinaryCodeClearedWhileALineIsOwed", clearBinaryCode, Moment::BinaryLineOwed,
                   passes(PassWithBA, PassWithBA), "Done all", {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
