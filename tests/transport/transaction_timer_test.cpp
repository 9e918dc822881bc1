#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "support/AppRig.h"
#include "transport/TransportTexts.h"

#include <gtest/gtest.h>

namespace {

class TimerTest : public ::testing::Test
{
protected:
    void connect(const char* role = "RadioButton11")
    {
        rig.open();
        rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
        rig.get<kit::RadioButton>(role).setValue(true, kit::Fire::Never);
        rig.get<kit::PopupMenu>("PopupMenu1").setEnabled(true);
        rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(0);
        rig.fakes.serial.clearWritten();
    }
    kit::Timer& timer() { return rig.get<kit::Timer>("Timer1"); }
    QString lastFrame() const
    {
        return QString::fromLatin1(rig.fakes.serial.writes().last().toHex().toUpper());
    }
    testsupport::AppRig rig;
};

} // namespace

TEST_F(TimerTest, FirstFiringProbesTheVersionByRole)
{
    const std::pair<const char*, const char*> roles[] = {
        {"RadioButton11", "31F0FF1D"},   // stand-alone
        {"RadioButton12", "31F0FF1D"},   // master mbed
        {"RadioButton10", "B1F1FF00AD"}, // master RasPi: through the master, with the current number
    };
    for (const auto& [role, frame] : roles) {
        rig.application.reset();
        rig.application = std::make_unique<app::Application>(rig.services);
        rig.application->setManualTimers(true);
        connect(role);
        ASSERT_TRUE(timer().isRunning()) << role;
        EXPECT_EQ(timer().period(), 1000);
        timer().fire();
        EXPECT_EQ(lastFrame(), QString::fromLatin1(frame)) << role;
        EXPECT_EQ(rig.m().timer_action_state, 1);
        EXPECT_EQ(timer().period(), 10000) << "Send re-armed the timer inside its own firing";
        EXPECT_TRUE(timer().isRunning());
    }
}

TEST_F(TimerTest, UnansweredReadIsResentTenTimesThenGivenUp)
{
    connect();
    timer().fire(); // probe
    for (int n = 1; n <= 10; ++n) {
        timer().fire();
        EXPECT_EQ(rig.get<kit::Label>("Label31").text(), QString::number(n));
        EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
    }
    EXPECT_EQ(rig.fakes.serial.writes().size(), 11);
    for (const QByteArray& w : rig.fakes.serial.writes())
        EXPECT_EQ(w, QByteArray::fromHex("31F0FF1D")) << "a resend sends the same text";

    timer().fire();
    EXPECT_EQ(rig.fakes.serial.writes().size(), 11);
    EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was fail."));
    EXPECT_EQ(rig.get<kit::Label>("Label6").textColor(), 0xFF0000u);
    EXPECT_EQ(rig.get<kit::Label>("Label31").text(), QStringLiteral("10"));
    EXPECT_EQ(rig.m().retry_count, 0);
    EXPECT_EQ(rig.m().Executing_Command, 0);
    // Not a byte came back: the board did not answer, under the same error code.
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{transport::TransportTexts::readUnansweredMessage()});
    EXPECT_TRUE(
        transport::TransportTexts::readUnansweredMessage().startsWith(QStringLiteral("ERROR CODE = ER")));
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton14").enabled());
}

TEST_F(TimerTest, AReadGivenUpAfterGarbledAnswersKeepsTheChecksumText)
{
    connect();
    // One byte of the two a version reply has, every time: heard, but never a reply.
    rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::wrongAnswer(QByteArray::fromHex("20")));
    for (int n = 0; n <= 11; ++n) {
        timer().fire();
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
    }
    EXPECT_EQ(rig.fakes.serial.writes().size(), 11);
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{transport::TransportTexts::readGivenUpMessage()});
}

TEST_F(TimerTest, EveryNewTransactionCountsItsResendsFromZero)
{
    connect();
    rig.fakes.board.clearFaults();
    timer().fire(); // the version probe, answered
    ASSERT_TRUE(rig.fakes.serial.deliverPending());

    // A write refused twice, then unanswered: its time-out leaves its count of 2 standing.
    rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
    rig.fakes.board.injectOnce(testsupport::SimBoard::Fault::wrongByte(0x00));
    rig.fakes.board.injectOnce(testsupport::SimBoard::Fault::wrongByte(0x00));
    rig.get<kit::TextField>("TextField1").setText(QStringLiteral("30F005AA"));
    rig.get<kit::PushButton>("PushButton1").push();
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    ASSERT_EQ(rig.get<kit::Label>("Label31").text(), QStringLiteral("2"));
    timer().fire();
    ASSERT_EQ(rig.m().retry_count, 2);
    rig.fakes.dialogs.clear();
    rig.fakes.serial.clearWritten();

    // The next read is a transaction of its own: sent once and resent ten times, counted from 0.
    rig.get<kit::TextField>("TextField1").setText(QStringLiteral("31F0FF"));
    rig.get<kit::PushButton>("PushButton1").push();
    EXPECT_EQ(rig.get<kit::Label>("Label31").text(), QStringLiteral("0"));
    EXPECT_EQ(rig.m().retry_count, 0);
    for (int n = 1; n <= 11; ++n)
        timer().fire();
    EXPECT_EQ(rig.fakes.serial.writes().size(), 11);
    EXPECT_EQ(rig.get<kit::Label>("Label31").text(), QStringLiteral("10"));
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{transport::TransportTexts::readUnansweredMessage()});
}

TEST_F(TimerTest, ReadThroughTheMasterAdvancesThePacketNumberButResendsTheOldOne)
{
    connect();
    timer().fire();                                 // probe
    rig.get<kit::PushButton>("PushButton2").push(); // given up by CLR log
    rig.get<kit::PushButton>("PushButton2").push(); // and its reply let go: the board is silent
    rig.get<kit::TextField>("TextField1").setText(QStringLiteral("B1F1FF00"));
    rig.get<kit::PushButton>("PushButton1").push();
    timer().fire();
    EXPECT_EQ(rig.get<kit::Label>("Label44").text(), QStringLiteral("0"));
    EXPECT_EQ(rig.get<kit::Label>("Label45").text(), QStringLiteral("F"));
    EXPECT_EQ(rig.m().xmt_sequence_num, 0);
    EXPECT_EQ(lastFrame(), QStringLiteral("B1F1FF00AD"));
}

TEST_F(TimerTest, TimedOutWriteIsReportedOnceAndStaysOutstanding)
{
    connect();
    timer().fire();                                 // probe
    rig.get<kit::PushButton>("PushButton2").push(); // given up by CLR log
    rig.get<kit::PushButton>("PushButton2").push(); // and its reply let go: the board is silent
    rig.get<kit::TextField>("TextField1").setText(QStringLiteral("30F005AA"));
    rig.get<kit::PushButton>("PushButton1").push();
    const int written = int(rig.fakes.serial.writes().size());
    timer().fire();
    EXPECT_EQ(rig.fakes.serial.writes().size(), written) << "no resend of a write";
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{transport::TransportTexts::writeTimedOutMessage()});
    EXPECT_EQ(rig.m().Executing_Command, 1);
    EXPECT_FALSE(timer().isRunning());
}

TEST_F(TimerTest, ScanTimeoutMovesTheScanOnWithoutAMessage)
{
    connect("RadioButton10");
    timer().fire(); // probe
    auto& m = rig.m();
    m.SLAVE_SCAN_MODE = 1;
    m.SLAVE_VER_READ_MODE = 1;
    m.ACCESS_SLAVE_NUM = 2;
    m.retry_count = 0;
    rig.get<kit::PushButton>("PushButton7").setEnabled(false);
    timer().fire();
    // The timed-out probe of slave 2 passes it over: the scan's next push writes slave 3's mask,
    // under the packet number the read's time-out advanced.
    EXPECT_EQ(m.ACCESS_SLAVE_NUM, 3);
    EXPECT_EQ(m.SLAVE_VER_READ_MODE, 0);
    EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), QStringLiteral("3000FE08"));
    EXPECT_EQ(m.retry_count, 0);
    EXPECT_TRUE(timer().isRunning());
    EXPECT_EQ(timer().period(), 2000);
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
}

TEST_F(TimerTest, RegisterExecuteIsEnabledOnlyForItsOwnRequest)
{
    for (int flag : {1, 2}) {
        rig.application.reset();
        rig.application = std::make_unique<app::Application>(rig.services);
        rig.application->setManualTimers(true);
        connect();
        timer().fire(); // probe
        rig.m().IREG_READ_flag = flag;
        rig.get<kit::PushButton>("PushButton9").setEnabled(false);
        rig.get<kit::PushButton>("PushButton14").setEnabled(false);
        timer().fire();
        EXPECT_EQ(rig.get<kit::PushButton>("PushButton9").enabled(), flag == 1);
        EXPECT_TRUE(rig.get<kit::PushButton>("PushButton14").enabled());
    }
}

TEST_F(TimerTest, SecondConnectRaisesNoFalseTimeout)
{
    connect();
    timer().fire(); // probe goes out, the board answers nothing; pretend the reply was judged
    timer().stop();
    rig.m().Executing_Command = 0;
    rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(0, kit::Fire::Always);
    EXPECT_FALSE(timer().isRunning()) << "the probe was done; nothing is due";
    timer().fire();
    EXPECT_EQ(rig.fakes.serial.writes().size(), 1);
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
}
