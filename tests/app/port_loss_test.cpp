// A board that goes away under the open port: the test serial link reports the port lost.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SegmentedControl.h"
#include "kit/Timer.h"
#include "mcu/SelectLines.h"
#include "shared/PlayMachine.h"
#include "script/PlayRig.h"
#include "support/SelectedSlaves.h"
#include "transport/TransportTexts.h"

#include <gtest/gtest.h>

namespace {

using Phase = shared::PlayMachine::Phase;
using testsupport::SimBoard;

const QString Exec = QStringLiteral("Execute_IREG_ACCSESS");
const QString RegPush = QStringLiteral("REG_panel_and_Push_1");

class PortLossTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.selectForWrite(0x02, QStringLiteral("5A"));
        rig.fakes.serial.clearWritten();
    }
    kit::PopupMenu& ports() { return rig.get<kit::PopupMenu>("PopupMenu1"); }
    kit::Timer& timer() { return rig.get<kit::Timer>("Timer1"); }
    int writes() const { return int(rig.fakes.serial.writes().size()); }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(PortLossTest, MidPlayTheRequestIsAbandonedThePlayEndsOnItsRowAndThePortIsFreed)
{
    for (int i = 0; i < 3; ++i)
        rig.addRow(Exec, RegPush);
    rig.frame();
    // The second register row gets no answer: the board went away while it was on the line.
    rig.fakes.board.injectOnce(SimBoard::Fault{});
    rig.fakes.board.injectOnce(SimBoard::Fault::noAnswer());
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.context().play.phase(rig.m()), Phase::AwaitingReply);
    ASSERT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    ASSERT_EQ(writes(), 2);

    rig.fakes.serial.losePort();

    // One message, naming the port; the play over as a stop leaves it, on the row that was sent.
    EXPECT_EQ(rig.messages(), QStringList{transport::TransportTexts::portLostMessage(QStringLiteral("ttyUSB0"))});
    EXPECT_EQ(rig.status(), QStringLiteral("Line lost #2"));
    EXPECT_EQ(rig.get<kit::Label>("Label1").textColor(), 0xFF00FFu);
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
    EXPECT_EQ(rig.context().play.phase(rig.m()), Phase::Idle);
    EXPECT_EQ(rig.script().listIndex(), 2);
    EXPECT_TRUE(rig.get<kit::SegmentedControl>("SegmentedControl3").enabled());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton17").enabled());
    EXPECT_FALSE(rig.get<kit::PushButton>("PushButton18").enabled());
    // The transaction is abandoned and the port closed; nothing can be sent until a new Connect.
    EXPECT_FALSE(timer().isRunning());
    EXPECT_EQ(rig.m().Executing_Command, 0);
    EXPECT_FALSE(rig.fakes.serial.isOpen());
    EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Line lost"));
    EXPECT_FALSE(rig.get<kit::PushButton>("PushButton1").enabled());
    EXPECT_EQ(ports().listIndex(), -1);

    // Nothing is resent and nothing keeps running.
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(writes(), 2);
    EXPECT_FALSE(rig.context().play.resumePending());

    // The board is back: choosing the same port connects again, and a new play runs.
    rig.fakes.board.clearFaults();
    ports().setListIndex(0);
    EXPECT_TRUE(rig.fakes.serial.isOpen());
    EXPECT_EQ(rig.fakes.serial.openCount(), 2);
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled());
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.messages().size(), 1);
}

TEST_F(PortLossTest, ABoardLostBeforeItsVersionProbeIsProbedAfterTheNextConnect)
{
    // PlayRig::open connected: the probe is still to come.
    ASSERT_TRUE(timer().isRunning());
    ASSERT_EQ(rig.m().timer_action_state, 0);

    rig.fakes.serial.losePort();
    EXPECT_FALSE(timer().isRunning()) << "no probe goes to a closed port";
    EXPECT_EQ(rig.messages().size(), 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Waiting")) << "no play was live";

    ports().setListIndex(0);
    ASSERT_TRUE(timer().isRunning());
    timer().fire();
    EXPECT_EQ(rig.fakes.serial.writes(), QList<QByteArray>{QByteArray::fromHex("31F0FF1D")});
}

TEST_F(PortLossTest, ChoosingThePortBeforeTheBoardIsBackFailsAndCanBeTriedAgain)
{
    rig.addRow(Exec, RegPush);
    rig.frame();
    rig.fakes.serial.losePort();
    rig.fakes.dialogs.clear();

    // Too soon: the device is there again but does not work yet.
    rig.fakes.serial.setOpenError(6, platform::SerialLink::OpenFault::Unresponsive);
    ports().setListIndex(0);
    ASSERT_EQ(rig.messages().size(), 1);
    EXPECT_TRUE(rig.messages().first().startsWith(
        QStringLiteral("Couldn't open the device: 6\r\rttyUSB0 did not respond")))
        << rig.messages().first().toStdString();
    EXPECT_EQ(ports().listIndex(), -1);
    EXPECT_FALSE(rig.get<kit::PushButton>("PushButton1").enabled());

    // The board is back: the same choice connects, and a play runs on it.
    rig.fakes.serial.setOpenError(0);
    ports().setListIndex(0);
    EXPECT_TRUE(rig.fakes.serial.isOpen());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled());
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.messages().size(), 1);
}

TEST_F(PortLossTest, NothingIsSentToAClosedPort)
{
    rig.fakes.serial.losePort();
    rig.fakes.dialogs.clear();
    // The register tab's Execute stays usable; its request is refused instead of waiting for a
    // time-out and resends that could never reach the board.
    rig.get<kit::PushButton>("PushButton9").push();
    EXPECT_EQ(rig.messages(), QStringList{transport::TransportTexts::notConnectedMessage()});
    EXPECT_EQ(writes(), 0);
    EXPECT_FALSE(timer().isRunning());
    EXPECT_EQ(rig.m().Executing_Command, 0);
    EXPECT_EQ(rig.m().IREG_READ_flag, 0);
}

namespace {

// Connect's select lines with the RasPi master: slave 0 at a fresh Connect; when the port is chosen
// again after it was lost, the slaves whose boxes are ticked.
struct ConnectCase
{
    const char* name;
    bool lostFirst;    // connected, boxes ticked, then the port lost before this Connect
    QList<int> ticked; // boxes ticked before the port was lost
    bool clearedAgain; // and cleared again before it was
};

class ConnectLinesTest : public ::testing::TestWithParam<ConnectCase>
{
protected:
    void SetUp() override
    {
        rig.testsupport::AppRig::open();
        rig.get<kit::RadioButton>("RadioButton10").setValue(true);
    }
    void connect() { rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(0); }
    kit::CheckBox& box(int slave)
    {
        return rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(7 + slave));
    }

    testsupport::PlayRig rig;
};

} // namespace

TEST_P(ConnectLinesTest, TheLinesEndAsTheTickedBoxesOrSlave0)
{
    const ConnectCase& k = GetParam();
    if (k.lostFirst) {
        connect();
        rig.get<kit::Timer>("Timer1").fire(); // the version probe, answered
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
        for (const int n : k.ticked) {
            box(n).setEnabled(true);
            box(n).setValue(true);
        }
        if (k.clearedAgain)
            for (const int n : k.ticked)
                box(n).setValue(false);
        rig.fakes.serial.losePort();
    }
    rig.fakes.shell.clear();
    connect();
    ASSERT_TRUE(rig.fakes.serial.isOpen());
    const QStringList lines = rig.fakes.shell.commands();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.first(), mcu::SelectLines::connectPinsToOutput());
    if (k.ticked.isEmpty() || k.clearedAgain) {
        EXPECT_EQ(lines.last(), mcu::SelectLines::connectLevelLine()) << "slave 0 selected, as ever";
    } else {
        EXPECT_EQ(testsupport::selectedSlaves(lines), k.ticked);
        EXPECT_FALSE(lines.last().contains(QChar(mcu::SelectLines::ZeroWidthSpace)));
    }
}

INSTANTIATE_TEST_SUITE_P(Connects, ConnectLinesTest,
                         ::testing::Values(ConnectCase{"Fresh", false, {}, false},
                                           ConnectCase{"AgainNoneTicked", true, {}, false},
                                           ConnectCase{"AgainTickedThenCleared", true, {2}, true},
                                           ConnectCase{"AgainSlave2", true, {2}, false},
                                           ConnectCase{"AgainSlaves0And2", true, {0, 2}, false}),
                         [](const ::testing::TestParamInfo<ConnectCase>& info) { return info.param.name; });
