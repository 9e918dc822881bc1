// Plays against the simulated board, started from the play control as the user starts them.
#include "firmware/FirmwareTexts.h"
#include "kit/ProgressBar.h"
#include "kit/TabPanel.h"
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "script/play/Continuation.h"
#include "script/play/Executor.h"
#include "shared/PlayMachine.h"
#include "script/play/PlayTexts.h"
#include "support/Frame.h"
#include "transport/TransportTexts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Phase = shared::PlayMachine::Phase;

const QString Exec = QStringLiteral("Execute_IREG_ACCSESS");
const QString RegPush = QStringLiteral("REG_panel_and_Push_1");
const QString PassOver = QStringLiteral("PLAY_panel_and_Push_1");

// The message of a row whose group no replayer serves, quoting its command as `quoted`.
QString unrecognisedRowMessage(const QString& quoted, int row)
{
    const QString cr(QChar(13));
    return QStringLiteral("このバージョンの Tindral では認識出来ないスクリプトが見つかりました。") + cr +
           QLatin1Char('[') + quoted + QLatin1Char(']') + cr + QString::number(row) +
           QStringLiteral(" 行目の実行スクリプトを確認してみて下さい。");
}

// Starts one pass of a play whose Execute row comes after as many rows as the executor plays at
// once (Start_of_script and rows that send nothing), so that it hands the event loop a turn right
// before that row: the turn in which the user can act meanwhile. Returns the Execute row.
int playWithATurnBeforeTheExecuteRow(testsupport::PlayRig& rig)
{
    for (int i = 1; i < script::play::Executor::SliceRows; ++i)
        rig.addRow(QStringLiteral("note"), PassOver);
    rig.addRow(Exec, RegPush);
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    rig.click(script::play::PlayControls::PlayAll);
    return script::play::Executor::SliceRows;
}

class PlayEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.selectForWrite(0x02, QStringLiteral("5A"));
        rig.fakes.serial.clearWritten();
    }

    Phase phase() { return rig.context().play.phase(rig.m()); }
    int boardWrites() { return int(rig.fakes.board.writes().size()); }
    QStringList commands()
    {
        QStringList out;
        for (int r = 0; r < rig.script().listCount(); ++r)
            out << rig.script().cell(r, script::record::Command);
        return out;
    }
    void loops(const char* count) { rig.get<kit::TextField>("TextField76").setText(QLatin1String(count)); }
    void startRow(const char* row) { rig.get<kit::TextField>("TextField197").setText(QLatin1String(row)); }
    void frame() { rig.frame(); }
    // A read typed into the TX field and sent, as the user sends one.
    void typedRead()
    {
        rig.get<kit::TextField>("TextField1").setText(QStringLiteral("31F0FF"));
        rig.get<kit::PushButton>("PushButton1").push();
    }
    // The play's Execute row waits for the line, refused by nothing and saying nothing, while the
    // user's request `onLine` awaits its reply.
    void expectRowWaits(int execRow, const QString& onLine)
    {
        EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(rig.status(), QStringLiteral("Executing"));
        EXPECT_EQ(rig.m().SET_PON, 1);
        EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, execRow);
        EXPECT_EQ(rig.script().listIndex(), execRow);
        EXPECT_EQ(phase(), Phase::AwaitingReply);
        EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), onLine);
        EXPECT_EQ(rig.fakes.serial.writes().size(), 1);
    }
    // The version probe sent and answered, so that nothing but the test's requests is on the line.
    void probeAnswered() { ASSERT_TRUE(rig.answerProbe()); }
    // The play's Execute row, having waited for the user's request, sent its write once after it
    // (the second request on the line), and the play ended as one left alone does, saying nothing.
    void expectRowWentOnce()
    {
        EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
        EXPECT_EQ(rig.m().SET_PON, 0);
        EXPECT_EQ(boardWrites(), 1);
        EXPECT_EQ(rig.fakes.board.reg(0x02), 0x5A);
        EXPECT_EQ(rig.fakes.serial.writes().size(), 2);
        EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
    }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(PlayEngineTest, PlayAllRunsEveryPassAndEndsDoneAll)
{
    for (int i = 0; i < 3; ++i)
        rig.addRow(Exec, RegPush);
    frame();
    loops("2");
    rig.click(script::play::PlayControls::PlayAll);
    EXPECT_EQ(rig.status(), QStringLiteral("Executing"));
    EXPECT_EQ(phase(), Phase::AwaitingReply);
    ASSERT_TRUE(rig.settle());

    EXPECT_EQ(commands(), (QStringList{"Start_of_script", Exec, Exec, Exec, "End_of_script"}));
    EXPECT_EQ(boardWrites(), 6);
    EXPECT_EQ(rig.fakes.board.reg(0x02), 0x5A);
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.get<kit::Label>("Label1").textColor(), 0x0080FFu);
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
    EXPECT_EQ(rig.m().Execute_loop_counter, 2);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 5);
    EXPECT_EQ(rig.get<kit::ProgressBar>("ProgressBar2").value(), 100);
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton17").enabled());
    EXPECT_FALSE(rig.get<kit::SegmentedControl>("SegmentedControl3").enabled());
    EXPECT_EQ(rig.get<kit::SegmentedControl>("SegmentedControl1").selectedIndex(), 5);
    EXPECT_EQ(phase(), Phase::Idle);
}

TEST_F(PlayEngineTest, StepPlaysOneRowAtATimeFromTheSavedRow)
{
    rig.addRow(Exec, RegPush);
    rig.addRow(Exec, RegPush);
    frame();
    for (int expectedWrites : {0, 1, 2}) {
        rig.click(script::play::PlayControls::Step);
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.status(), QStringLiteral("Done to step"));
        EXPECT_EQ(rig.get<kit::Label>("Label1").textColor(), 0x0000FFu);
        EXPECT_EQ(boardWrites(), expectedWrites);
        EXPECT_EQ(rig.m().EXECUTING_LIST_LINE_STACK, expectedWrites + 1);
        EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
    }
    // The End_of_script row: the step then ends past the end, without "Done to step".
    rig.click(script::play::PlayControls::Step);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 4);
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().Auto_Play_Mode, 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Executing"));
    // Past the end a step is refused without a word.
    rig.click(script::play::PlayControls::Step);
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST_F(PlayEngineTest, RunToBreakStopsAfterTheBreakRowAndResumesThere)
{
    rig.addRow(Exec, RegPush);
    rig.addRow(Exec, RegPush);
    rig.addRow(Exec, RegPush);
    frame();
    rig.script().setCell(2, script::record::Break, QStringLiteral("ON"));

    rig.click(script::play::PlayControls::RunToBreak);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.status(), QStringLiteral("Done to break"));
    EXPECT_EQ(boardWrites(), 2);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE_STACK, 3);

    // Started just after the Break row: the first iteration does not stop there.
    rig.click(script::play::PlayControls::RunToBreak);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.get<kit::Label>("Label1").textColor(), 0x0000FFu);
    EXPECT_EQ(boardWrites(), 3);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE_STACK, 0);
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton17").enabled());
}

TEST_F(PlayEngineTest, ClearAndRunOnceClearsThePanelAndPlaysOnePass)
{
    rig.addRow(QStringLiteral("note"), PassOver);
    rig.addRow(QStringLiteral("note"), PassOver);
    loops("0");
    rig.click(script::play::PlayControls::ClearAndRunOnce);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.get<kit::TextField>("TextField76").text(), QStringLiteral("1"));
    EXPECT_FALSE(rig.get<kit::CheckBox>("CheckBox17").value());
    EXPECT_EQ(rig.get<kit::TextField>("TextField11").text(), QStringLiteral("00"));
    EXPECT_EQ(rig.m().Terminal_count, 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));

    // The register tab is clear now, so a replayed Execute refuses and the play ends at its row.
    rig.script().insertRow(1, QStringList{"*", "OFF", Exec, "XX", "", "", "", "", "", "", RegPush, ""});
    rig.m().NEED_RELABEL = 1;
    loops("5");
    rig.click(script::play::PlayControls::ClearAndRunOnce);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(boardWrites(), 0);
    ASSERT_EQ(rig.messages().size(), 1);
    EXPECT_TRUE(rig.messages().first().startsWith(
        QStringLiteral("1パケット内でアクセスされるレジスタの数が 0 です。")));
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Refused #1"));
    EXPECT_EQ(phase(), Phase::Idle);
}

TEST_F(PlayEngineTest, RewindEndsThePlayAndGoesBackToTheStartRow)
{
    for (int i = 0; i < 3; ++i)
        rig.addRow(Exec, RegPush);
    frame();
    rig.get<kit::Label>("Label64").setText(QStringLiteral("3"));
    rig.get<kit::Label>("Label64").setTextColor(0xFF0000);
    rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_EQ(phase(), Phase::AwaitingReply);
    startRow("2");
    rig.click(script::play::PlayControls::Rewind);
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().Auto_Play_Mode, 4);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE_STACK, 2);
    EXPECT_EQ(rig.m().EXECUTION_ENABLE, 0);
    EXPECT_EQ(rig.script().listIndex(), 2);
    EXPECT_EQ(rig.m().Selected_Line, 2);
    EXPECT_EQ(rig.get<kit::Label>("Label64").text(), QStringLiteral("0"));
    EXPECT_EQ(rig.get<kit::Label>("Label64").textColor(), 0u);
    EXPECT_EQ(rig.status(), QStringLiteral("Waiting"));
    EXPECT_EQ(rig.get<kit::Label>("Label1").textColor(), 0u);
    EXPECT_EQ(rig.get<kit::ProgressBar>("ProgressBar2").value(), 0);
    EXPECT_FALSE(rig.get<kit::PushButton>("PushButton18").enabled());
    EXPECT_TRUE(rig.get<kit::SegmentedControl>("SegmentedControl3").enabled());
    // The register tab was cleared.
    EXPECT_FALSE(rig.get<kit::CheckBox>("CheckBox17").value());
    EXPECT_EQ(phase(), Phase::Idle);
}

TEST_F(PlayEngineTest, StopDuringAnOutstandingWriteEndsThePlayAndALateAckMovesNothing)
{
    // The version probe answered long ago: nothing else is to go out.
    rig.m().timer_action_state = 1;
    rig.get<kit::Timer>("Timer1").stop();
    rig.addRow(Exec, RegPush);
    rig.addRow(Exec, RegPush);
    frame();
    rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_EQ(boardWrites(), 1);
    ASSERT_TRUE(rig.get<kit::Timer>("Timer1").isRunning());
    EXPECT_EQ(phase(), Phase::AwaitingReply);

    rig.click(script::play::PlayControls::Stop);
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton9").enabled());
    EXPECT_EQ(rig.status(), QStringLiteral("Stoped !!"));
    EXPECT_EQ(rig.get<kit::Label>("Label1").textColor(), 0xFF00FFu);
    EXPECT_EQ(rig.m().Execute_loop_counter, 2147483647);
    EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
    EXPECT_FALSE(rig.get<kit::PushButton>("PushButton18").enabled());
    EXPECT_EQ(phase(), Phase::Idle);

    const int row = rig.m().EXECUTING_LIST_LINE;
    rig.fakes.serial.injectReceived(QByteArray(1, char(0xFF)));
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(boardWrites(), 1);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, row);
}

TEST_F(PlayEngineTest, FailStopEndsThePlayBeforeTheFirstRowAndShowsTheBinaryTab)
{
    rig.addRow(Exec, RegPush);
    frame();
    rig.get<kit::CheckBox>("CheckBox106").setValue(true);
    rig.get<kit::Label>("Label64").setText(QStringLiteral("1"));
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(boardWrites(), 0);
    EXPECT_EQ(rig.get<kit::TabPanel>("TabPanel1").value(), 1);
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 0);
    EXPECT_EQ(rig.status(), QStringLiteral("Fail Stop #0"));
    EXPECT_EQ(rig.get<kit::Label>("Label64").text(), QStringLiteral("1")) << "the count is kept";
    EXPECT_EQ(phase(), Phase::Idle);

    // Over for good: a transaction by hand moves nothing.
    rig.get<kit::PushButton>("PushButton9").push();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(boardWrites(), 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Fail Stop #0"));
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 0);
}

TEST_F(PlayEngineTest, AnUnrecognisedGroupEndsThePlayBeforeItsMessage)
{
    rig.addRow(Exec, RegPush);
    rig.addRow(QStringLiteral("Mystery_row"), QString());
    rig.addRow(Exec, RegPush);
    frame();
    int setPonAtMessage = -1;
    rig.fakes.dialogs.setOnMessage([&](const QString&) { setPonAtMessage = rig.m().SET_PON; });
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.messages(), QStringList{unrecognisedRowMessage(QStringLiteral("Mystery_row"), 2)});
    EXPECT_EQ(setPonAtMessage, 0);
    EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
    EXPECT_EQ(boardWrites(), 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Unknown #2"));
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton17").enabled());
    EXPECT_EQ(rig.script().listIndex(), 2);
    EXPECT_EQ(phase(), Phase::Idle);
}

TEST_F(PlayEngineTest, AnUnrecognisedRowQuotesItsCommandCutAfterTwoHundredCharacters)
{
    // A message box lays out all of its text before it opens: megabytes would hold the window.
    const QString atLimit(200, QLatin1Char('p'));
    const QString huge(5'000'000, QLatin1Char('q'));
    const struct
    {
        const char* name;
        QString command;
        QString quoted;
    } cases[] = {
        {"at the limit", atLimit, atLimit},
        {"megabytes", huge, huge.left(200) + QChar(0x2026)},
    };
    for (const auto& c : cases) {
        rig.script().deleteAllRows();
        rig.addRow(c.command, QString());
        frame();
        rig.click(script::play::PlayControls::PlayAll);
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.messages(), QStringList{unrecognisedRowMessage(c.quoted, 1)}) << c.name;
        EXPECT_EQ(rig.status(), QStringLiteral("Unknown #1")) << c.name;
        EXPECT_EQ(rig.script().cell(1, script::record::Command), c.command) << "the row keeps all of it";
    }
}

TEST_F(PlayEngineTest, AReplyOnTheLastRowEndsThePlayInsteadOfSendingItAgain)
{
    // A list whose last row sends, started as the play control starts a play.
    rig.addRow(Exec, RegPush);
    auto& m = rig.m();
    m.SET_PON = 1;
    m.Auto_Play_Mode = 3;
    m.Terminal_count = 1;
    m.Execute_loop_counter = 1;
    m.EXECUTING_LIST_LINE = 0;
    m.EXECUTION_ENABLE = 1;
    m.Kicked_form_SegmentedControl = 1;
    script::play::Continuation::pushExecutor(rig.context());
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(boardWrites(), 1);
    EXPECT_EQ(m.EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

TEST_F(PlayEngineTest, ALongRunOfRowsThatSendNothingLeavesTheWindowFreeAndStops)
{
    for (int i = 0; i < 20; ++i)
        rig.addRow(QStringLiteral("note"), PassOver);
    loops("2147483647");
    rig.click(script::play::PlayControls::PlayAll);
    // The click returned, with the play going on from the event loop.
    EXPECT_EQ(phase(), Phase::Dispatching);
    EXPECT_TRUE(rig.context().play.resumePending());
    const int passes = rig.m().Execute_loop_counter;
    QTest::qWait(50);
    EXPECT_GT(rig.m().Execute_loop_counter, passes);
    EXPECT_EQ(rig.m().SET_PON, 1);

    rig.click(script::play::PlayControls::Stop);
    EXPECT_FALSE(rig.context().play.resumePending());
    const int row = rig.m().EXECUTING_LIST_LINE;
    QTest::qWait(30);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, row);
    EXPECT_EQ(rig.m().Execute_loop_counter, 2147483647);
    EXPECT_EQ(rig.status(), QStringLiteral("Stoped !!"));
    EXPECT_EQ(phase(), Phase::Idle);
    static_assert(script::play::Executor::SliceTicks * 1000 / 60 < 100, "a stop must be taken within 100 ms");
}

TEST_F(PlayEngineTest, ProgressFollowsPassAndRow)
{
    struct Case
    {
        int pass, passes, rows, row, percent;
    };
    const Case cases[] = {
        {2, 10, 50, 25, 15},        {1, 1, 4, 0, 0}, {1, 1, 4, 2, 50}, {1, 1, 4, 4, 100},
        {3, 3, 7, 7, 100},          {1, 0, 5, 3, 0}, {1, 1, 0, 0, 0}, // nothing to divide by
        {2147483647, 5, 9, 0, 100},                                   // the pass counter after a stop
    };
    for (const Case& c : cases)
        EXPECT_EQ(script::play::Executor::progress(c.pass, c.passes, c.rows, c.row), c.percent)
            << c.pass << "/" << c.passes << " " << c.row << "/" << c.rows;
}

TEST_F(PlayEngineTest, FramingIsAddedOnceAndRelabellingComesFirst)
{
    rig.addRow(QStringLiteral("A"), PassOver);
    rig.addRow(QStringLiteral("B"), PassOver);
    rig.addRow(QStringLiteral("C"), PassOver);
    rig.m().NEED_RELABEL = 1;
    rig.click(script::play::PlayControls::Stop);
    EXPECT_EQ(commands(), (QStringList{"Start_of_script", "A", "B", "C", "End_of_script"}));
    EXPECT_EQ(rig.script().cell(0, script::record::Val1), QStringLiteral("100"));
    EXPECT_EQ(rig.script().cell(0, script::record::LabelNo), QStringLiteral("0"));
    EXPECT_EQ(rig.script().cell(4, script::record::LabelNo), QStringLiteral("1"));
    EXPECT_EQ(rig.script().cell(4, script::record::ComGrNo), QStringLiteral("PLAY_panel_and_Push_0"));
    auto& labels = rig.get<kit::Listbox>("Listbox5");
    EXPECT_EQ(labels.cell(0, 0), QStringLiteral("0"));
    EXPECT_EQ(labels.cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(labels.cell(0, 2), QStringLiteral("0"));
    EXPECT_EQ(labels.cell(1, 2), QStringLiteral("4"));
    EXPECT_EQ(rig.m().Offset_Label_No, 2);
    EXPECT_EQ(rig.m().NEED_RELABEL, 0);
    EXPECT_EQ(rig.m().Selected_Line, 1) << "row A stays the selected one";

    // A second click adds nothing.
    rig.click(script::play::PlayControls::Stop);
    EXPECT_EQ(rig.script().listCount(), 5);

    // Rows recorded inside the pair since: relabelled first, so no second pair.
    rig.m().Selected_Line = 2;
    rig.m().RECORD_AUTO_PLAY = 1;
    script::record::Recorder::record(rig.context(), {QStringLiteral("D"), QString(), PassOver});
    rig.get<kit::SegmentedControl>("SegmentedControl3").click(1);
    rig.click(script::play::PlayControls::Stop);
    EXPECT_EQ(commands(), (QStringList{"Start_of_script", "A", "B", "D", "C", "End_of_script"}));
    EXPECT_EQ(labels.cell(1, 2), QStringLiteral("5"));

    // A row added after End_of_script: a second pair goes around the whole list.
    rig.addRow(QStringLiteral("E"), PassOver);
    rig.click(script::play::PlayControls::Stop);
    EXPECT_EQ(rig.script().listCount(), 9);
    EXPECT_EQ(rig.script().cell(0, script::record::LabelNo), QStringLiteral("2"));
    EXPECT_EQ(labels.cell(3, 2), QStringLiteral("8"));
}

TEST_F(PlayEngineTest, AScriptNotEndingInEndOfScriptDoesNotPlay)
{
    rig.click(script::play::PlayControls::PlayAll); // empty list
    ASSERT_EQ(rig.messages().size(), 1);
    EXPECT_TRUE(rig.messages().first().startsWith(QStringLiteral("スクリプトを実行するためには")));
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.script().listCount(), 0);
    EXPECT_EQ(rig.get<kit::SegmentedControl>("SegmentedControl1").selectedIndex(), 5);
}

namespace {

// A play whose second register row fails for good, and how: the board's fault, the time-outs the
// test lets pass, the register operation (1 write, 2 read) and what the status then says.
struct FailedRow
{
    const char* name;
    testsupport::SimBoard::Fault fault;
    int timeouts;
    int operation;
    const char* code;
};

void PrintTo(const FailedRow& r, std::ostream* os)
{
    *os << r.name;
}

class PlayFailureTest : public ::testing::TestWithParam<FailedRow>
{
};

} // namespace

TEST_P(PlayFailureTest, EndsThePlayAsStopDoesOnTheRowAndSaysWhy)
{
    const FailedRow& f = GetParam();
    testsupport::PlayRig rig;
    rig.open();
    // The version probe answered first, so that the transaction timer's firings are time-outs.
    rig.get<kit::Timer>("Timer1").fire();
    ASSERT_TRUE(rig.settle());
    rig.selectForWrite(0x02, QStringLiteral("5A"));
    rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(f.operation);
    for (int i = 0; i < 3; ++i)
        rig.addRow(Exec, RegPush);
    rig.frame();
    rig.fakes.board.injectOnce(testsupport::SimBoard::Fault{});
    rig.fakes.board.injectAlways(f.fault);
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    for (int i = 0; i < f.timeouts; ++i) {
        ASSERT_TRUE(rig.get<kit::Timer>("Timer1").isRunning()) << i;
        rig.get<kit::Timer>("Timer1").fire();
        ASSERT_TRUE(rig.settle());
    }

    EXPECT_EQ(rig.status(), QStringLiteral("%1 #2").arg(QLatin1String(f.code)));
    EXPECT_EQ(rig.get<kit::Label>("Label1").textColor(), 0xFF00FFu);
    ASSERT_EQ(rig.messages().size(), 1);
    EXPECT_TRUE(
        rig.messages().first().startsWith(QStringLiteral("ERROR CODE = %1").arg(QLatin1String(f.code))));
    // As a stop leaves it: over, the controls back, the list on the row that failed.
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
    EXPECT_EQ(rig.context().play.phase(rig.m()), shared::PlayMachine::Phase::Idle);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(rig.script().listIndex(), 2);
    EXPECT_TRUE(rig.get<kit::SegmentedControl>("SegmentedControl3").enabled());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton17").enabled());
    EXPECT_TRUE(rig.get<kit::PopupMenu>("PopupMenu65").enabled());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled());
    EXPECT_FALSE(rig.get<kit::PushButton>("PushButton18").enabled());
    EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());

    // A late answer moves nothing: the play is over.
    const int written = int(rig.fakes.serial.writes().size());
    rig.fakes.serial.injectReceived(QByteArray(1, char(0xFF)));
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(int(rig.fakes.serial.writes().size()), written);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PlayFailureTest,
    ::testing::Values(
        FailedRow{"WriteRefusedSixTimes", testsupport::SimBoard::Fault::wrongByte(0x00), 0, 1, "XW"},
        FailedRow{"WriteUnanswered", testsupport::SimBoard::Fault::noAnswer(), 1, 1, "ZR"},
        FailedRow{"ReadUnanswered", testsupport::SimBoard::Fault::noAnswer(), 11, 2, "ER"},
        FailedRow{"ReadWithBadTrailers", testsupport::SimBoard::Fault::corruptTrailer(), 0, 2, "CC"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// When the start row is typed without Return: before the segment is clicked; before |←, whose
// saved row step and run to break start from (the register row set again after the rewind
// cleared it); or while the play's first request awaits its reply, so that the next pass takes it.
enum class Typed
{
    BeforeTheClick,
    BeforeARewind,
    DuringThePlay,
};

// A start row typed without Return, then a play started: the text the field is left with, the
// register writes of three recorded Execute rows played from it, and how the play ended.
struct TypedStartRow
{
    const char* name;
    const char* typed;
    int segment;
    const char* text;
    int writes;
    const char* status;
    Typed when = Typed::BeforeTheClick;
};

void PrintTo(const TypedStartRow& r, std::ostream* os)
{
    *os << r.name;
}

class TypedStartRowTest : public PlayEngineTest, public ::testing::WithParamInterface<TypedStartRow>
{
};

} // namespace

TEST_P(TypedStartRowTest, IsTakenAsItsReturnWouldLeaveItAndNothingIsRecorded)
{
    const TypedStartRow& t = GetParam();
    for (int i = 0; i < 3; ++i)
        rig.addRow(Exec, RegPush);
    frame();
    loops("2");
    if (t.when != Typed::DuringThePlay)
        startRow(t.typed);
    if (t.when == Typed::BeforeARewind) {
        rig.click(script::play::PlayControls::Rewind);
        rig.selectForWrite(0x02, QStringLiteral("5A"));
    }

    rig.click(t.segment);
    if (t.when == Typed::DuringThePlay) {
        ASSERT_EQ(phase(), Phase::AwaitingReply);
        startRow(t.typed);
    }
    ASSERT_TRUE(rig.settle());

    EXPECT_EQ(rig.get<kit::TextField>("TextField197").text(), QLatin1String(t.text));
    EXPECT_EQ(boardWrites(), t.writes);
    EXPECT_EQ(rig.status(), QLatin1String(t.status));
    EXPECT_EQ(rig.script().listCount(), 5);
    if (t.segment != script::play::PlayControls::ClearAndRunOnce) {
        EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
    }
}

// Two passes for play all, each from the start row; clear and run once clears the register tab,
// so its first Execute row refuses and names the row the play reached. A step from the first row
// plays only Start_of_script; from the last row it plays End_of_script and ends past the end,
// without "Done to step". Typed during the play, the text goes into the second pass only.
INSTANTIATE_TEST_SUITE_P(
    StartRows, TypedStartRowTest,
    ::testing::Values(
        TypedStartRow{"NegativeIsRowZero", "-1", script::play::PlayControls::PlayAll, "0", 6, "Done all"},
        TypedStartRow{"MinusZeroIsRowZero", "-0", script::play::PlayControls::PlayAll, "0", 6, "Done all"},
        TypedStartRow{"PastTheEndIsTheLastRow", "9", script::play::PlayControls::PlayAll, "4", 0, "Done all"},
        TypedStartRow{"FractionStaysAsTyped", "2.9", script::play::PlayControls::PlayAll, "2.9", 4,
                      "Done all"},
        TypedStartRow{"ClearAndRunOnceNegative", "-1", script::play::PlayControls::ClearAndRunOnce, "0", 0,
                      "Refused #1"},
        TypedStartRow{"RewoundNegativeThenStep", "-1", script::play::PlayControls::Step, "0", 0,
                      "Done to step", Typed::BeforeARewind},
        TypedStartRow{"RewoundPastTheEndThenStep", "9", script::play::PlayControls::Step, "4", 0, "Executing",
                      Typed::BeforeARewind},
        TypedStartRow{"RewoundNegativeThenRunToBreak", "-1", script::play::PlayControls::RunToBreak, "0", 3,
                      "Done all", Typed::BeforeARewind},
        TypedStartRow{"RewoundPastTheEndThenRunToBreak", "9", script::play::PlayControls::RunToBreak, "4", 0,
                      "Done all", Typed::BeforeARewind},
        TypedStartRow{"NegativeTypedDuringThePlay", "-1", script::play::PlayControls::PlayAll, "0", 6,
                      "Done all", Typed::DuringThePlay},
        TypedStartRow{"PastTheEndTypedDuringThePlay", "9", script::play::PlayControls::PlayAll, "4", 3,
                      "Done all", Typed::DuringThePlay}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayEngineTest, APlayStartedWhileARequestAwaitsItsReplyIsRefusedAndSkipsNoRowLater)
{
    probeAnswered();
    for (int i = 0; i < 3; ++i)
        rig.addRow(Exec, RegPush);
    loops("10");
    // The user's read, answered late.
    rig.fakes.board.injectOnce(testsupport::SimBoard::Fault::delayed(200));
    typedRead();
    ASSERT_EQ(rig.fakes.serial.writes().size(), 1);
    const QStringList unframed = commands();
    auto& timer = rig.get<kit::Timer>("Timer1");

    int setPonAtMessage = -1;
    rig.fakes.dialogs.setOnMessage([&](const QString&) { setPonAtMessage = rig.m().SET_PON; });
    for (int segment :
         {script::play::PlayControls::PlayAll, script::play::PlayControls::Step,
          script::play::PlayControls::RunToBreak, script::play::PlayControls::ClearAndRunOnce}) {
        rig.fakes.dialogs.clear();
        rig.click(segment);
        // Refused as Send refuses, before anything moved.
        EXPECT_EQ(rig.messages(), QStringList{transport::TransportTexts::awaitingReplyMessage()}) << segment;
        EXPECT_EQ(setPonAtMessage, 0) << segment;
        EXPECT_EQ(rig.m().SET_PON, 0) << segment;
        EXPECT_EQ(phase(), Phase::Idle) << segment;
        EXPECT_FALSE(rig.context().play.resumePending()) << segment;
        EXPECT_EQ(rig.status(), QStringLiteral("Waiting")) << segment;
        EXPECT_EQ(commands(), unframed) << segment;
        EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox17").value()) << segment << ": the register tab kept";
        EXPECT_EQ(rig.get<kit::SegmentedControl>("SegmentedControl1").selectedIndex(), 5) << segment;
        // The read goes on as it was.
        EXPECT_EQ(rig.fakes.serial.writes().size(), 1) << segment;
        EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), QStringLiteral("31F0FF")) << segment;
        EXPECT_EQ(rig.m().Executing_Command, 1) << segment;
        EXPECT_TRUE(timer.isRunning()) << segment;
    }

    // Its reply lands as the read's own and moves no play.
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was success !!"));
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(boardWrites(), 0);

    // Now every row of every pass goes out.
    rig.fakes.dialogs.clear();
    frame();
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(boardWrites(), 30);
    EXPECT_EQ(rig.fakes.serial.writes().size(), 31);
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST_F(PlayEngineTest, ARowBehindTheUsersRequestWaitsForItsReplyThenGoesOnce)
{
    probeAnswered();
    const int execRow = playWithATurnBeforeTheExecuteRow(rig);
    ASSERT_TRUE(rig.context().play.resumePending());
    // In the turn the play gives the window, the user sends a read that the board answers late.
    rig.fakes.board.injectOnce(testsupport::SimBoard::Fault::noAnswer());
    typedRead();
    ASSERT_EQ(rig.fakes.serial.writes().size(), 1);

    ASSERT_TRUE(rig.settle());
    expectRowWaits(execRow, QStringLiteral("31F0FF"));
    EXPECT_EQ(boardWrites(), 0);

    // The read's late reply is the read's; then the row's write goes, once, and the play ends as
    // one left alone does.
    rig.fakes.serial.injectReceived(QByteArray::fromHex("213E"));
    ASSERT_TRUE(rig.settle());
    expectRowWentOnce();
}

TEST_F(PlayEngineTest, ARowBehindTheUsersWriteGoesAtItsTimeOut)
{
    probeAnswered();
    const int execRow = playWithATurnBeforeTheExecuteRow(rig);
    ASSERT_TRUE(rig.context().play.resumePending());
    // In the turn the play gives the window, the user sends a write that the board never answers.
    rig.fakes.board.injectOnce(testsupport::SimBoard::Fault::noAnswer());
    const QString write =
        QStringLiteral("30") + rig.get<kit::Label>("Label44").text() + QStringLiteral("00211");
    rig.get<kit::TextField>("TextField1").setText(write);
    rig.get<kit::PushButton>("PushButton1").push();
    ASSERT_TRUE(rig.settle());
    expectRowWaits(execRow, write);

    // Its time-out ends no row: the row's write goes, once, and the play ends as one left alone does.
    rig.get<kit::Timer>("Timer1").fire();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.messages(), QStringList{transport::TransportTexts::writeTimedOutMessage()});
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.fakes.board.reg(0x02), 0x5A);
    EXPECT_EQ(rig.fakes.serial.writes().size(), 2);
}

TEST_F(PlayEngineTest, ClearLogWhileARowWaitsBehindTheUsersRequestGivesUpThatRequestAlone)
{
    probeAnswered();
    const int execRow = playWithATurnBeforeTheExecuteRow(rig);
    rig.fakes.board.injectOnce(testsupport::SimBoard::Fault::noAnswer());
    typedRead();
    ASSERT_TRUE(rig.settle());
    expectRowWaits(execRow, QStringLiteral("31F0FF"));

    // The row plays; its write waits for what the board may still send for the read given up,
    // to the end of the read's time-out, then goes once, and the play ends as one left alone does.
    rig.get<kit::PushButton>("PushButton2").push();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.m().SET_PON, 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Executing"));
    EXPECT_TRUE(rig.context().line.held);
    EXPECT_EQ(boardWrites(), 0);
    rig.get<kit::Timer>("Timer1").fire();
    ASSERT_TRUE(rig.settle());
    expectRowWentOnce();
}

TEST(PlayEngineRefusals, ARowRefusedForAnyReasonEndsThePlayOnIt)
{
    struct Case
    {
        const char* name;
        std::function<void(testsupport::PlayRig&)> meanwhile;
        QString message;
    };
    const Case cases[] = {
        {"NoPort", [](testsupport::PlayRig& r) { r.fakes.serial.close(); },
         transport::TransportTexts::notConnectedMessage()},
        {"ProgrammerRunning", [](testsupport::PlayRig& r) { r.context().programmerRunning = true; },
         firmware::FirmwareTexts::inProgressMessage()},
    };
    for (const Case& k : cases) {
        testsupport::PlayRig r;
        r.open();
        r.selectForWrite(0x02, QStringLiteral("5A"));
        const int execRow = playWithATurnBeforeTheExecuteRow(r);
        ASSERT_TRUE(r.context().play.resumePending()) << k.name;
        k.meanwhile(r);
        // The play is over, and says so, before the message opens.
        int setPonAtMessage = -1;
        QString statusAtMessage;
        r.fakes.dialogs.setOnMessage([&](const QString&) {
            setPonAtMessage = r.m().SET_PON;
            statusAtMessage = r.status();
        });
        ASSERT_TRUE(r.settle()) << k.name;
        EXPECT_EQ(setPonAtMessage, 0) << k.name;
        EXPECT_EQ(statusAtMessage, QStringLiteral("Refused #%1").arg(execRow)) << k.name;
        EXPECT_EQ(r.status(), QStringLiteral("Refused #%1").arg(execRow)) << k.name;
        EXPECT_EQ(r.m().SET_PON, 0) << k.name;
        EXPECT_EQ(r.context().play.phase(r.m()), Phase::Idle) << k.name;
        EXPECT_EQ(r.script().listIndex(), execRow) << k.name;
        EXPECT_TRUE(r.fakes.board.writes().isEmpty()) << k.name;
        EXPECT_EQ(r.messages(), QStringList{k.message}) << k.name;
    }
}

TEST_F(PlayEngineTest, AnEndedPlayNamesItsRowByTheNumberItsExeNoCellShows)
{
    // Rows as a script file loads them, numbered by their lines; the framing row goes on top.
    for (int i = 0; i < 3; ++i) {
        rig.addRow(Exec, RegPush);
        rig.script().setCell(i, script::record::ExeNo, QString::number(i));
    }
    frame();
    rig.fakes.board.injectOnce(testsupport::SimBoard::Fault{});
    rig.fakes.board.injectOnce(testsupport::SimBoard::Fault::noAnswer());
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    rig.fakes.serial.losePort();
    EXPECT_EQ(rig.script().listIndex(), 2);
    EXPECT_EQ(rig.script().cell(2, script::record::ExeNo), QStringLiteral("1"));
    EXPECT_EQ(rig.status(), QStringLiteral("Line lost #1"));
}

TEST(PlayRowNumber, IsTheExeNoCellsNumberOrElseTheRowsPlace)
{
    struct Case
    {
        const char* cell;
        int row;
        const char* shown;
    };
    const Case cases[] = {
        {"3", 4, "3"}, {"775", 776, "775"}, {"0", 1, "0"},  {" 12 ", 13, "12"}, {"*", 4, "4"},
        {"", 0, "0"},  {"-1", 5, "5"},      {"1a", 5, "5"}, {"2.5", 5, "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(script::play::PlayTexts::shownRowNumber(QLatin1String(c.cell), c.row),
                  QLatin1String(c.shown))
            << c.cell;
    EXPECT_EQ(script::play::PlayTexts::endedAt(QStringLiteral("XW"), QStringLiteral("3")),
              QStringLiteral("XW #3"));
}

namespace {

// What the request of an earlier play, or the user's, left on the line when the next play starts.
enum class Left
{
    StopWhileAWriteWaits,  // || two seconds into a play's unanswered write
    PlayEndedOnZR,         // a play's write left unanswered through its time-out
    RewindThenStop,        // |← while the write waits, then ||
    ReadGivenUpByClearLog, // the user's read, unanswered, given up by CLR log
};
// The next play's first register row: refused by the register tab (no row ticked), or a write.
enum class FirstRow
{
    Refused,
    Write,
};

class PlayAfterALeftRequest : public ::testing::TestWithParam<std::tuple<Left, FirstRow>>
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.get<kit::Timer>("Timer1").fire();
        ASSERT_TRUE(rig.settle());
        rig.selectForWrite(0x02, QStringLiteral("5A"));
        rig.addRow(Exec, RegPush);
        rig.frame();
        rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
        rig.fakes.serial.clearWritten();
        rig.fakes.board.clearLogs();
    }
    void leave(Left left)
    {
        auto& timer = rig.get<kit::Timer>("Timer1");
        rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
        if (left == Left::ReadGivenUpByClearLog) {
            rig.get<kit::TextField>("TextField1").setText(QStringLiteral("31F0FF"));
            rig.get<kit::PushButton>("PushButton1").push();
        } else {
            rig.click(script::play::PlayControls::PlayAll);
        }
        ASSERT_TRUE(rig.settle());
        ASSERT_TRUE(timer.isRunning());
        rig.fakes.clock.advance(2 * 60);
        switch (left) {
        case Left::StopWhileAWriteWaits:
            rig.click(script::play::PlayControls::Stop);
            break;
        case Left::PlayEndedOnZR:
            rig.fakes.clock.advance(58 * 60);
            timer.fire();
            ASSERT_TRUE(rig.settle());
            ASSERT_EQ(rig.status(), QStringLiteral("ZR #1"));
            break;
        case Left::RewindThenStop:
            rig.click(script::play::PlayControls::Rewind);
            rig.click(script::play::PlayControls::Stop);
            break;
        case Left::ReadGivenUpByClearLog:
            rig.get<kit::PushButton>("PushButton2").push();
            break;
        }
        ASSERT_TRUE(rig.settle());
        rig.fakes.board.clearFaults();
        rig.fakes.dialogs.clear();
        rig.fakes.serial.clearWritten();
        rig.fakes.board.clearLogs();
    }
    testsupport::PlayRig rig;
};

} // namespace

// A row waits for its own request's reply only: one left standing by an earlier request moves no
// play, so a row that sends nothing ends the play on it as on a fresh line, and a row's request
// held behind an owed reply goes out once when the line frees.
TEST_P(PlayAfterALeftRequest, WaitsOnlyForWhatItsOwnRowSent)
{
    const auto [left, first] = GetParam();
    leave(left);
    if (HasFatalFailure())
        return;
    auto& timer = rig.get<kit::Timer>("Timer1");
    // |← cleared the register tab; the row to write is ticked again.
    if (first == FirstRow::Refused)
        rig.get<kit::CheckBox>("CheckBox17").setValue(false);
    else
        rig.selectForWrite(0x02, QStringLiteral("5A"));
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());

    if (first == FirstRow::Refused) {
        EXPECT_EQ(rig.status(), QStringLiteral("Refused #1"));
        EXPECT_EQ(rig.m().SET_PON, 0);
        EXPECT_EQ(rig.context().play.phase(rig.m()), Phase::Idle);
        EXPECT_EQ(rig.messages().size(), 1) << rig.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(rig.fakes.serial.writes().isEmpty());
        return;
    }
    // Held while the owed reply is due, the write goes out when its time-out has run out; a write
    // whose time-out ran out is owed nothing.
    const bool owedStillDue = left != Left::PlayEndedOnZR;
    EXPECT_EQ(rig.fakes.serial.writes().size(), owedStillDue ? 0 : 1);
    if (owedStillDue) {
        EXPECT_TRUE(rig.get<kit::Label>("Label6").text().startsWith(QStringLiteral("Wait for reply to ")));
    }
    for (int i = 0; i < 3 && rig.m().SET_PON == 1 && timer.isRunning(); ++i) {
        rig.fakes.clock.advance(60 * 60);
        timer.fire();
        ASSERT_TRUE(rig.settle());
    }
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.fakes.board.writes().size(), 1);
    EXPECT_EQ(rig.fakes.serial.writes().size(), 1);
    EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
}

std::string leftOnTheLineName(const ::testing::TestParamInfo<std::tuple<Left, FirstRow>>& info)
{
    static const char* const lefts[] = {"StopWhileAWriteWaits", "PlayEndedOnZR", "RewindThenStop",
                                        "ReadGivenUpByClearLog"};
    return std::string(lefts[int(std::get<0>(info.param))]) +
           (std::get<1>(info.param) == FirstRow::Refused ? "_ThenARefusedRow" : "_ThenAWrite");
}

INSTANTIATE_TEST_SUITE_P(LeftOnTheLine, PlayAfterALeftRequest,
                         ::testing::Combine(::testing::Values(Left::StopWhileAWriteWaits, Left::PlayEndedOnZR,
                                                              Left::RewindThenStop,
                                                              Left::ReadGivenUpByClearLog),
                                            ::testing::Values(FirstRow::Refused, FirstRow::Write)),
                         leftOnTheLineName);
