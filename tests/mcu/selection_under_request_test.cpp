#include "kit/CheckBox.h"
#include "kit/TextField.h"
#include "mcu/McuTexts.h"
#include "mcu/ScanRig.h"
#include "mcu/SelectLines.h"
#include "shared/AppContext.h"
#include "support/PacedBoard.h"
#include "support/SelectedSlaves.h"
#include "transport/SendOperation.h"
#include "ui/main_window/WindowPages.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::PacedBoard;

// Slaves 0, 1 and 3 answered the scan and slave 3 is ticked; then the user unticks slave 3 and
// ticks slave 1 while a register request is under way, or with nothing outstanding. A request
// goes to the slave it was asked of: each of its frames, a resend's too, leaves with that slave
// alone selected, and a change of the selection under it is refused as a whole, with a message.

enum class Role
{
    Raspi, // the select lines alone
    Mbed,  // the lines, and the master's select mask
};

enum class State
{
    OnTheLine,   // sent, its reply 4 s late (12 s for the read that times out)
    WaitingOwed, // sent after CLR log gave up a read whose reply is still to come 4 s after it
    Nothing,     // the change first, then the request
    // A slave scan's probe of slave 2 on the line (the scan's own rows below): slave 2 is absent,
    // or answers 1.5 s after the probe came, or is absent and the probe's time-out has run out,
    // though its turn has not come yet.
    ScanProbe,
    ScanProbeAnsweredLate,
    ScanProbeTimeUp,
};

enum class Subject
{
    Read,         // register 05
    Write,        // register 05 := A5
    ReadTimedOut, // register 05, unanswered within its time-out and sent again
};

// How the user changes a box: on the widget itself, as the window gets it.
enum class Input
{
    Mouse, // a click on the box's square
    Space, // the Space key
};

struct SelectionCase
{
    Role role;
    State state;
    Subject subject;
    Input input;
};

const char* stateName(State s)
{
    const char* names[] = {"OnTheLine",
                           "WaitingForOwedReply",
                           "NothingOutstanding",
                           "ScanProbeOnTheLine",
                           "ScanProbeOnTheLineAnsweredLate",
                           "ScanProbeOnTheLineTimeUp"};
    return names[int(s)];
}

std::string caseName(const SelectionCase& k)
{
    const char* roles[] = {"RaspiMaster", "MbedMaster"};
    const char* subjects[] = {"Read", "Write", "ReadTimedOutAndResent"};
    const char* inputs[] = {"ByMouse", "BySpace"};
    return std::string(roles[int(k.role)]) + "_" + stateName(k.state) + "_" + subjects[int(k.subject)] + "_" +
           inputs[int(k.input)];
}

// What the board saw as a frame came, and what the host had selected then.
struct Sent
{
    QByteArray bytes;
    QList<int> selected; // slaves whose select line was low
    int mask;            // the master's select mask register
};

constexpr int MaskRegister = 0xFE;
constexpr int ReadTimeoutMs = 10000;

// The program behind a master whose slaves 0, 1 and 3 answered the scan, slave 3 ticked, the board
// answering at a pace of its own.
template <class Case> class SlavesBehindMaster : public ::testing::TestWithParam<Case>
{
protected:
    void start(Role role)
    {
        rig.open(role == Role::Raspi ? "RadioButton10" : "RadioButton12");
        rig.setPresent({0, 1, 3});
        rig.scanButton().push();
        ASSERT_TRUE(rig.runScan());
        line.emplace(rig.fakes.serial, rig.fakes.clock, PacedBoard::Pace{5, 0, -1, 0});
        click(3);
        ASSERT_EQ(testsupport::selectedSlaves(rig.fakes.shell.commands()), QList<int>{3});
        rig.fakes.dialogs.clear();
        rig.fakes.serial.onWrite = [this](const QByteArray& bytes) {
            if (watching)
                sent.push_back({bytes, testsupport::selectedSlaves(rig.fakes.shell.commands()),
                                rig.fakes.board.reg(MaskRegister)});
        };
    }
    // As start(), then "CLR Scan": the scan can be begun again.
    void startCleared(Role role)
    {
        start(role);
        rig.clearButton().push();
        line->runAll(); // the mbed master's acknowledgement of the mask that selects no slave
        ASSERT_TRUE(rig.scanButton().enabled());
    }
    void TearDown() override { rig.fakes.serial.onWrite = nullptr; }

    // A user's click on a slave box (by program unless told, as the scan's set-up makes it); the
    // master's acknowledgement of a mask write comes at once. Returns whether it was refused: a
    // message said so. A refusal's message is drawn over the window: the box behind it must show
    // the value it keeps.
    bool click(int slave, std::optional<Input> input = std::nullopt)
    {
        const qsizetype before = rig.fakes.dialogs.messages().size();
        const bool underRequest = waitingForReply();
        auto* box = static_cast<QCheckBox*>(rig.slaveBox(slave).widget());
        const bool kept = rig.slaveBox(slave).value();
        rig.fakes.dialogs.setOnMessage([&](const QString&) {
            EXPECT_EQ(box->isChecked(), kept) << "slave " << slave << "'s box as the message shows";
            ++shownBehindMessage;
        });
        if (!input) {
            rig.slaveBox(slave).click();
        } else if (*input == Input::Mouse) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
        } else {
            QTest::keyClick(box, Qt::Key_Space);
        }
        rig.fakes.dialogs.setOnMessage(nullptr);
        if (!underRequest)
            line->run(100);
        return refusedSince(before);
    }
    bool refusedSince(qsizetype messagesBefore)
    {
        const QStringList& messages = rig.fakes.dialogs.messages();
        return messages.size() > messagesBefore &&
               messages.last() == mcu::McuTexts::selectionRefusedMessage();
    }
    int refusals()
    {
        return int(rig.fakes.dialogs.messages().count(mcu::McuTexts::selectionRefusedMessage()));
    }
    bool waitingForReply() { return rig.m().Executing_Command == 1 && rig.timer().isRunning(); }

    // The register tab's Execute on register 05, as the subject asks.
    void execute(Subject subject)
    {
        auto& row = rig.context().pages->registers.rows[5];
        row.select->setValue(true);
        row.value->setText(QStringLiteral("A5"));
        rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(subject == Subject::Write ? 1 : 2);
        rig.get<kit::PushButton>("PushButton9").push();
    }

    // The subject sent as the state asks, its reply held `holdMs`; from here on each frame is
    // noted. With nothing outstanding it is not sent yet.
    void sendUnder(State state, Subject subject, int holdMs)
    {
        if (state == State::WaitingOwed) {
            line->hold(line->replies(), 4000);
            line->hold(line->replies() + 1, holdMs);
            execute(Subject::Read);
            line->run(800);
            rig.get<kit::PushButton>("PushButton2").push();
        } else {
            line->hold(line->replies(), holdMs);
        }
        watching = true;
        if (state == State::Nothing)
            return;
        execute(subject);
        if (state == State::WaitingOwed) {
            ASSERT_TRUE(status().startsWith(QStringLiteral("Wait for reply to"))) << status().toStdString();
        }
        line->run(200);
    }

    QString status() { return rig.get<kit::Label>("Label6").text(); }

    // Lets the board answer and the transaction timer run out, as the real timer would, until
    // the scan has ended.
    void runScanToItsEnd()
    {
        for (int step = 0; step < 100 && rig.m().SLAVE_SCAN_MODE == 1; ++step) {
            line->runAll();
            if (rig.m().SLAVE_SCAN_MODE == 1) {
                ASSERT_TRUE(rig.timer().isRunning()) << "the scan waits for nothing";
                rig.timer().fire();
            }
        }
        ASSERT_EQ(rig.m().SLAVE_SCAN_MODE, 0);
    }
    QList<int> found() { return rig.found(); }
    // The scan has ended "Done" with the slaves that answered found, each with the version of its
    // own probe, its message the only one shown since the dialogs were last cleared, and no slave
    // left selected.
    void expectDoneWith(const QList<int>& answered)
    {
        EXPECT_EQ(rig.get<kit::Label>("Label1").text(), mcu::McuTexts::done());
        EXPECT_EQ(rig.fakes.dialogs.messages(),
                  QStringList{mcu::McuTexts::scanDoneMessage(int(answered.size()))});
        EXPECT_EQ(rig.m().SLAVE_COUNT, answered.size());
        EXPECT_EQ(found(), answered);
        EXPECT_EQ(rig.versionsShown(), testsupport::ScanRig::ownVersions(answered))
            << "each from its own probe";
        EXPECT_TRUE(testsupport::selectedSlaves(rig.fakes.shell.commands()).isEmpty());
        EXPECT_TRUE(rig.clearButton().enabled());
    }

    testsupport::ScanRig rig;
    std::optional<PacedBoard> line;
    bool watching = false;
    std::vector<Sent> sent;
    int shownBehindMessage = 0; // messages shown while a box was being clicked
};

class SelectionUnderRequest : public SlavesBehindMaster<SelectionCase>
{
protected:
    void SetUp() override { start(GetParam().role); }
};

TEST_P(SelectionUnderRequest, EachFrameGoesOutWithTheSlaveItWasAskedOf)
{
    const SelectionCase& k = GetParam();
    const bool timesOut = k.subject == Subject::ReadTimedOut;

    if (k.state == State::Nothing) {
        EXPECT_FALSE(click(3, k.input));
        EXPECT_FALSE(click(1, k.input));
        EXPECT_EQ(rig.slaveBox(1).value(), true) << "the user's click went through";
    }
    sendUnder(k.state, k.subject, timesOut ? ReadTimeoutMs + 2000 : 4000);
    if (k.state == State::Nothing) {
        execute(k.subject);
    } else {
        EXPECT_TRUE(click(3, k.input)) << "unticking slave 3";
        EXPECT_TRUE(click(1, k.input)) << "ticking slave 1";
        EXPECT_EQ(shownBehindMessage, 2);
    }
    if (timesOut) {
        // The board is quiet until the try's time-out has run out: then it is sent again.
        if (k.state == State::WaitingOwed)
            line->run(4000);
        ASSERT_EQ(sent.size(), 1u);
        line->run(ReadTimeoutMs - 200);
        ASSERT_TRUE(rig.timer().isRunning());
        rig.timer().fire();
    }
    line->runAll();

    const int asked = k.state == State::Nothing ? 1 : 3;
    ASSERT_EQ(sent.size(), timesOut ? 2u : 1u) << "the request, and its resend only";
    for (const Sent& s : sent) {
        EXPECT_EQ(s.bytes, sent.front().bytes) << "no other frame in between, a mask write neither";
        EXPECT_EQ(s.selected, QList<int>{asked}) << "its line alone low";
        if (k.role == Role::Mbed) {
            EXPECT_EQ(s.mask, 1 << asked) << "the master selects it";
        }
    }
    EXPECT_EQ(rig.slaveBox(asked).value(), true);
    EXPECT_EQ(rig.slaveBox(asked == 3 ? 1 : 3).value(), false);
    EXPECT_EQ(testsupport::selectedSlaves(rig.fakes.shell.commands()), QList<int>{asked});
    EXPECT_EQ(rig.m().SELECT_SLAVE_COUNT, 1);
    EXPECT_FALSE(waitingForReply()) << "answered";
    if (k.subject == Subject::Write) {
        EXPECT_EQ(rig.fakes.board.reg(0x05), 0xA5);
    }
    if (k.role == Role::Mbed) {
        EXPECT_EQ(rig.fakes.board.reg(MaskRegister), 1 << asked);
    }
    EXPECT_EQ(refusals(), k.state == State::Nothing ? 0 : 2);
}

std::vector<SelectionCase> allCases()
{
    std::vector<SelectionCase> out;
    for (const Role r : {Role::Raspi, Role::Mbed})
        for (const State s : {State::OnTheLine, State::WaitingOwed, State::Nothing})
            for (const Subject q : {Subject::Read, Subject::Write, Subject::ReadTimedOut})
                for (const Input i : {Input::Mouse, Input::Space})
                    out.push_back({r, s, q, i});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Roles, SelectionUnderRequest, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) {
                             return caseName(info.param);
                         });

// "Scan Slave" and "CLR Scan" move the select lines too: under a request they are refused as a
// whole, as a box is; with nothing outstanding they run as ever.
enum class LineAction
{
    ScanSlave, // after "CLR Scan", so that the button is there to press
    ClearScan,
};

struct LineActionCase
{
    LineAction action;
    State state;
};

std::string lineActionName(const LineActionCase& k)
{
    return std::string(k.action == LineAction::ScanSlave ? "ScanSlave_" : "ClearScan_") + stateName(k.state);
}

class LineActionUnderRequest : public SlavesBehindMaster<LineActionCase>
{
protected:
    void SetUp() override
    {
        start(Role::Raspi);
        if (GetParam().action == LineAction::ScanSlave) {
            rig.clearButton().push();
            ASSERT_TRUE(rig.scanButton().enabled());
        }
    }
};

TEST_P(LineActionUnderRequest, MovesNoLineUnderARequest)
{
    const LineActionCase& k = GetParam();
    const bool scan = k.action == LineAction::ScanSlave;
    const QList<int> before = scan ? QList<int>{} : QList<int>{3};
    sendUnder(k.state, Subject::Read, 4000);
    const qsizetype commandsBefore = rig.fakes.shell.commands().size();
    const qsizetype messagesBefore = rig.fakes.dialogs.messages().size();
    const bool functionsEnabled = rig.function(0).enabled();

    auto& button = scan ? rig.scanButton() : rig.clearButton();
    ASSERT_TRUE(button.enabled());
    button.push();

    const bool refused = k.state != State::Nothing;
    EXPECT_EQ(refusedSince(messagesBefore), refused);
    if (refused) {
        EXPECT_EQ(rig.fakes.shell.commands().size(), commandsBefore) << "no line driven";
        EXPECT_TRUE(button.enabled()) << "it can be pressed again once the request is over";
        EXPECT_EQ(rig.slaveBox(3).value(), !scan);
        EXPECT_EQ(rig.m().SLV_DET_3, scan ? 0 : 1);
        EXPECT_EQ(rig.m().SLAVE_SCAN_MODE, 0);
        for (int n = 0; n < 8; ++n)
            EXPECT_EQ(rig.function(n).enabled(), functionsEnabled) << n;
        line->runAll();
        ASSERT_FALSE(sent.empty());
        for (const Sent& s : sent)
            EXPECT_EQ(s.selected, before) << "the request went out with the lines as they were";
        EXPECT_EQ(refusals(), 1);
        return;
    }
    if (scan) {
        EXPECT_EQ(rig.m().SLAVE_SCAN_MODE, 1);
        for (int step = 0; step < 100 && rig.m().SLAVE_SCAN_MODE == 1; ++step) {
            line->runAll();
            if (rig.m().SLAVE_SCAN_MODE == 1)
                rig.timer().fire();
        }
        EXPECT_TRUE(
            rig.fakes.shell.commands().mid(commandsBefore).contains(mcu::SelectLines::selectString(0)));
        EXPECT_EQ(rig.m().SLV_DET_3, 1);
    } else {
        EXPECT_FALSE(rig.slaveBox(3).value());
        EXPECT_EQ(rig.m().SLV_DET_3, 0);
    }
    EXPECT_TRUE(testsupport::selectedSlaves(rig.fakes.shell.commands()).isEmpty());
    EXPECT_EQ(refusals(), 0);
}

// Each of the scan's buttons in each of `states`.
std::vector<LineActionCase> lineActionCases(std::initializer_list<State> states)
{
    std::vector<LineActionCase> out;
    for (const LineAction a : {LineAction::ScanSlave, LineAction::ClearScan})
        for (const State s : states)
            out.push_back({a, s});
    return out;
}

std::string lineActionParamName(const ::testing::TestParamInfo<LineActionCase>& info)
{
    return lineActionName(info.param);
}

INSTANTIATE_TEST_SUITE_P(ScanButtons, LineActionUnderRequest,
                         ::testing::ValuesIn(lineActionCases({State::OnTheLine, State::WaitingOwed,
                                                              State::Nothing})),
                         lineActionParamName);

// While a slave scan probes slave 2 the scan holds the lines: a click on a box is refused in words
// that fit the scan, which ends by itself. CLR log, which the user may press all the same, gives
// the probe up as its time-out would: the scan goes on to its end, only the slaves that answered
// their own probe are found, and the row's button works as ever once it is over.
class LineActionUnderScanProbe : public LineActionUnderRequest
{
protected:
    shared::Module1& m() { return rig.m(); }
};

TEST_P(LineActionUnderScanProbe, TakesNoBoxAndCLRLogLetsTheScanGoOnToItsEnd)
{
    const LineActionCase& k = GetParam();
    const bool late = k.state == State::ScanProbeAnsweredLate;
    if (!rig.scanButton().enabled())
        rig.clearButton().push();
    rig.bay.setPresent(2, 0x12);
    if (!late)
        rig.bay.setAbsent(2);
    rig.fakes.dialogs.clear();
    const qsizetype probesBefore = rig.bay.probed().size();
    // Write and probe of slaves 0 and 1, the write of slave 2: then the probe of slave 2.
    if (late)
        line->hold(line->replies() + 5, 1500);
    rig.scanButton().push();
    line->run(200);
    ASSERT_EQ(m().SLAVE_SCAN_MODE, 1);
    ASSERT_EQ(m().ACCESS_SLAVE_NUM, 2);
    ASSERT_EQ(m().SLAVE_VER_READ_MODE, 1) << "the probe of slave 2 is on the line";
    ASSERT_EQ(found(), (QList<int>{0, 1}));
    const qsizetype commandsBefore = rig.fakes.shell.commands().size();

    click(0, Input::Mouse);
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{mcu::McuTexts::selectionRefusedDuringScanMessage()});
    EXPECT_EQ(shownBehindMessage, 1);
    EXPECT_FALSE(rig.fakes.dialogs.lastMessage().contains(QStringLiteral("CLR log")));
    EXPECT_FALSE(rig.slaveBox(0).value());
    EXPECT_EQ(rig.fakes.shell.commands().size(), commandsBefore) << "no line driven";
    EXPECT_FALSE(rig.scanButton().enabled());
    EXPECT_FALSE(rig.clearButton().enabled());

    // The next step waits for what slave 2 may still send, as long as the probe would have; once
    // that is over, it goes out at once.
    const bool timeUp = k.state == State::ScanProbeTimeUp;
    if (timeUp)
        line->run(2000);
    const qsizetype writesBefore = rig.fakes.serial.writes().size();
    rig.get<kit::PushButton>("PushButton2").push();
    EXPECT_EQ(rig.fakes.serial.writes().size(), writesBefore + (timeUp ? 1 : 0));
    EXPECT_EQ(status().startsWith(QStringLiteral("Wait for reply to")), !timeUp) << status().toStdString();
    EXPECT_EQ(m().ACCESS_SLAVE_NUM, 3) << "slave 2 is passed over";
    if (timeUp) {
        line->run(100);
        EXPECT_EQ(m().ACCESS_SLAVE_NUM, 4) << "slave 3's write and probe answered at once";
        EXPECT_EQ(m().SLAVE_VER_READ_MODE, 1) << "the probe of slave 4 on the line, held by nothing";
    }
    if (late) {
        line->run(1400);
        EXPECT_GT(rig.fakes.serial.writes().size(), writesBefore) << "the scan went on once it came";
    }
    runScanToItsEnd();

    EXPECT_EQ(rig.get<kit::Label>("Label1").text(), mcu::McuTexts::done());
    EXPECT_EQ(rig.fakes.dialogs.lastMessage(), mcu::McuTexts::scanDoneMessage(3));
    EXPECT_EQ(found(), (QList<int>{0, 1, 3}));
    EXPECT_EQ(m().SLAVE_COUNT, 3);
    for (const int n : {0, 1, 3})
        EXPECT_EQ(rig.versionLabel(n).text(), QStringLiteral("1.%1").arg(n)) << "from its own probe";
    EXPECT_EQ(rig.versionLabel(2).text(), mcu::McuTexts::unknownVersion());
    EXPECT_EQ(rig.bay.probed().mid(probesBefore).count(2), 1) << "the probe given up is not sent again";
    EXPECT_TRUE(rig.clearButton().enabled());
    EXPECT_EQ(refusals(), 0) << "never the request's refusal";

    // A request after it is no scan's: its reply marks no slave.
    execute(Subject::Read);
    line->runAll();
    EXPECT_EQ(found(), (QList<int>{0, 1, 3}));
    EXPECT_EQ(m().SLAVE_COUNT, 3);
    EXPECT_EQ(m().SLAVE_SCAN_MODE, 0);

    if (k.action == LineAction::ScanSlave) {
        rig.clearButton().push();
        ASSERT_TRUE(rig.scanButton().enabled());
        rig.scanButton().push();
        runScanToItsEnd();
        EXPECT_EQ(found(), late ? (QList<int>{0, 1, 2, 3}) : (QList<int>{0, 1, 3}));
    } else {
        rig.clearButton().push();
        EXPECT_TRUE(found().isEmpty());
        EXPECT_EQ(m().SLAVE_COUNT, 0);
        EXPECT_TRUE(rig.scanButton().enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(ScanButtons, LineActionUnderScanProbe,
                         ::testing::ValuesIn(lineActionCases({State::ScanProbe, State::ScanProbeAnsweredLate,
                                                              State::ScanProbeTimeUp})),
                         lineActionParamName);

// CLR log pressed again and again, as a double click or a few quick presses do, while slave 2's
// probe is on the line and slave 2 answers it 1.5 s late, each reply reaching the program as a
// read of its own: the first press gives the probe up, and the presses after it do not let the
// next step go before the late reply has come, or it would be taken for another slave's. Slave 3
// answers or is silent.
struct PressedAgainCase
{
    Role role;
    int presses;
    bool slave3Present;
};

std::string pressedAgainName(const PressedAgainCase& k)
{
    return std::string(k.role == Role::Raspi ? "RaspiMaster_" : "MbedMaster_") + std::to_string(k.presses) +
           "Presses_Slave3" + (k.slave3Present ? "Present" : "Absent");
}

void PrintTo(const PressedAgainCase& k, std::ostream* os)
{
    *os << pressedAgainName(k);
}

class CLRLogPressedAgainDuringAScan : public SlavesBehindMaster<PressedAgainCase>
{
protected:
    void SetUp() override { startCleared(GetParam().role); }
};

TEST_P(CLRLogPressedAgainDuringAScan, TakesNoReplyForAnotherSlaves)
{
    const PressedAgainCase& k = GetParam();
    auto& m = rig.m();
    rig.bay.setPresent(2, 0x12);
    if (!k.slave3Present)
        rig.bay.setAbsent(3);
    rig.fakes.dialogs.clear();
    // Write and probe of slaves 0 and 1, the write of slave 2: then the probe of slave 2.
    line->hold(line->replies() + 5, 1500);
    rig.scanButton().push();
    line->run(200);
    ASSERT_EQ(m.ACCESS_SLAVE_NUM, 2);
    ASSERT_EQ(m.SLAVE_VER_READ_MODE, 1) << "the probe of slave 2 is on the line";
    const qsizetype writesBefore = rig.fakes.serial.writes().size();

    auto& clearLog = rig.get<kit::PushButton>("PushButton2");
    for (int press = 0; press < k.presses; ++press) {
        clearLog.push();
        EXPECT_TRUE(rig.get<kit::TextField>("TextField41").text().isEmpty()) << "press " << press;
        EXPECT_TRUE(status().startsWith(QStringLiteral("Wait for reply to"))) << status().toStdString();
        line->run(20);
    }
    // The probe went out about 25 ms into the scan, and its reply comes 1.5 s after that.
    line->run(1200);
    EXPECT_EQ(rig.fakes.serial.writes().size(), writesBefore) << "slave 3's write waits for slave 2's reply";
    line->run(100);
    EXPECT_GT(rig.fakes.serial.writes().size(), writesBefore) << "it came: the scan went on";
    runScanToItsEnd();
    if (HasFatalFailure())
        return;

    expectDoneWith(k.slave3Present ? QList<int>{0, 1, 3} : QList<int>{0, 1});
}

std::vector<PressedAgainCase> pressedAgainCases()
{
    std::vector<PressedAgainCase> out;
    for (const Role r : {Role::Raspi, Role::Mbed})
        for (const int presses : {2, 3, 4})
            for (const bool present : {false, true})
                out.push_back({r, presses, present});
    return out;
}

INSTANTIATE_TEST_SUITE_P(ScanProbe, CLRLogPressedAgainDuringAScan, ::testing::ValuesIn(pressedAgainCases()),
                         [](const auto& info) { return pressedAgainName(info.param); });

// A scan begun while the board still owes the reply to a register request given up before it:
// a write it never acknowledges, or a read it answers 8 s after it came. The scan's first step
// waits for that reply as any request does, as long as the request's own time-out; CLR log
// pressed then is the user saying the board will not send it, as outside a scan, and the step
// goes out at once.
enum class OwedBefore
{
    WriteNeverAcknowledged,
    ReadAnsweredLate,
};

struct OwedBeforeCase
{
    Role role;
    OwedBefore owed;
    bool pressed; // CLR log while the first step waits
};

std::string owedBeforeName(const OwedBeforeCase& k)
{
    return std::string(k.role == Role::Raspi ? "RaspiMaster_" : "MbedMaster_") +
           (k.owed == OwedBefore::WriteNeverAcknowledged ? "WriteNeverAcknowledged_" : "ReadAnsweredLate_") +
           (k.pressed ? "CLRLogPressed" : "NoPress");
}

void PrintTo(const OwedBeforeCase& k, std::ostream* os)
{
    *os << owedBeforeName(k);
}

class ScanAfterARequestGivenUp : public SlavesBehindMaster<OwedBeforeCase>
{
protected:
    void SetUp() override { startCleared(GetParam().role); }
};

TEST_P(ScanAfterARequestGivenUp, FirstStepWaitsForTheOwedReplyAndCLRLogLetsItGo)
{
    const OwedBeforeCase& k = GetParam();
    const bool write = k.owed == OwedBefore::WriteNeverAcknowledged;
    const int lateMs = 8000;
    auto& m = rig.m();
    auto& clearLog = rig.get<kit::PushButton>("PushButton2");

    if (write)
        line->replace(line->replies(), QByteArray());
    else
        line->hold(line->replies(), lateMs);
    const qint64 sentAt = line->nowMs();
    execute(write ? Subject::Write : Subject::Read);
    const QString request = rig.get<kit::TextField>("TextField1").text();
    line->run(200);
    clearLog.push();
    ASSERT_EQ(m.Executing_Command, 0) << "given up";
    line->run(100);

    rig.fakes.dialogs.clear();
    const qsizetype writesBefore = rig.fakes.serial.writes().size();
    rig.scanButton().push();
    ASSERT_EQ(m.SLAVE_SCAN_MODE, 1);
    EXPECT_EQ(status(), QStringLiteral("Wait for reply to ") + request);
    EXPECT_EQ(rig.fakes.serial.writes().size(), writesBefore) << "the first step waits";
    const int timeoutMs =
        write ? transport::SendOperation::WriteTimeoutMs : transport::SendOperation::ReadTimeoutMs;
    EXPECT_NEAR(rig.timer().period(), timeoutMs - (line->nowMs() - sentAt), 20)
        << "at most until the request's own time-out is over";

    if (k.pressed) {
        line->run(1000);
        clearLog.push();
        EXPECT_EQ(rig.fakes.serial.writes().size(), writesBefore + 1) << "the step went out at the press";
    } else if (write) {
        line->run(timeoutMs - (line->nowMs() - sentAt) - 100);
        EXPECT_EQ(rig.fakes.serial.writes().size(), writesBefore) << "still waiting for the acknowledge";
        line->run(100);
        ASSERT_TRUE(rig.timer().isRunning());
        rig.timer().fire(); // the write's time-out is over
        EXPECT_EQ(rig.fakes.serial.writes().size(), writesBefore + 1);
    } else {
        line->run(lateMs - (line->nowMs() - sentAt) - 100);
        EXPECT_EQ(rig.fakes.serial.writes().size(), writesBefore) << "still waiting for the read's reply";
        line->run(200);
        EXPECT_GT(rig.fakes.serial.writes().size(), writesBefore) << "it came: the scan went on";
    }
    runScanToItsEnd();
    if (HasFatalFailure())
        return;

    expectDoneWith({0, 1, 3});
}

std::vector<OwedBeforeCase> owedBeforeCases()
{
    std::vector<OwedBeforeCase> out;
    for (const Role r : {Role::Raspi, Role::Mbed}) {
        out.push_back({r, OwedBefore::WriteNeverAcknowledged, true});
        out.push_back({r, OwedBefore::WriteNeverAcknowledged, false});
        out.push_back({r, OwedBefore::ReadAnsweredLate, false});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(ScanProbe, ScanAfterARequestGivenUp, ::testing::ValuesIn(owedBeforeCases()),
                         [](const auto& info) { return owedBeforeName(info.param); });

} // namespace
