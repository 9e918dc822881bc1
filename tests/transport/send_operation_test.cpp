#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "support/AppRig.h"
#include "transport/TransportTexts.h"

#include <gtest/gtest.h>

namespace {

// The program opened and connected to the simulated board, which stays silent so that nothing
// but Send touches the transaction state.
class SendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
        rig.get<kit::PopupMenu>("PopupMenu1").setEnabled(true);
        rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(0);
        ASSERT_TRUE(rig.fakes.serial.isOpen());
        rig.fakes.serial.clearWritten();
    }
    void send(const QString& tx)
    {
        rig.get<kit::TextField>("TextField1").setText(tx);
        rig.get<kit::PushButton>("PushButton1").push();
    }
    testsupport::AppRig rig;
};

struct FrameRow
{
    const char* tx;
    const char* wire;
    int period;
    int expect;
    int requested;
};

} // namespace

TEST_F(SendTest, FramesLogsAndArmsTheTimer)
{
    const FrameRow rows[] = {
        {"31F0FF", "31F0FF1D", 10000, 4, 0},
        {"30F005AA", "30F005AABD", 60000, 2, 0},
        {"B1F1FF00", "B1F1FF00AD", 10000, 6, 1},
        {"31F0FE", "31F0FE0D", 10000, 4, 0},
        {"31", "314D", 10000, 4, 0},
        {"30f005aa", "30F005AABD", 60000, 2, 0},
        {"b1f1ff00", "B1F1FF00AD", 10000, 6, 1},
        {"40F54C414C42", nullptr, 60000, 2, 0},
    };
    for (const FrameRow& r : rows) {
        // The board stays silent: CLR log gives up the row before, or this one would be refused,
        // and pressed again lets its reply go, or this one would wait for it.
        rig.get<kit::PushButton>("PushButton2").push();
        rig.get<kit::PushButton>("PushButton2").push();
        rig.fakes.serial.clearWritten();
        send(QString::fromLatin1(r.tx));
        const QByteArray wire = r.wire ? QByteArray::fromHex(r.wire) : QByteArray();
        if (r.wire) {
            EXPECT_EQ(rig.fakes.serial.written().toHex().toUpper(), wire.toHex().toUpper()) << r.tx;
        }
        auto& timer = rig.get<kit::Timer>("Timer1");
        EXPECT_TRUE(timer.isRunning()) << r.tx;
        EXPECT_EQ(timer.period(), r.period) << r.tx;
        EXPECT_EQ(rig.m().expect_data_count, r.expect) << r.tx;
        EXPECT_EQ(rig.m().request_data_count, r.requested) << r.tx;
        EXPECT_EQ(rig.m().Executing_Command, 1) << r.tx;
        EXPECT_FALSE(rig.get<kit::PushButton>("PushButton1").enabled()) << r.tx;
        EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Wait for transaction"));
        if (r.wire) {
            const QString logged =
                QString::fromLatin1(r.tx) + QString::fromLatin1(r.wire).right(2) + QLatin1Char(' ');
            EXPECT_EQ(rig.get<kit::TextField>("TextField41").text(), logged)
                << "Auto CLR log keeps the last frame";
        }
    }
}

TEST_F(SendTest, ScanUsesTheShortTimeoutForEveryRequest)
{
    rig.m().SLAVE_SCAN_MODE = 1;
    send(QStringLiteral("B1F1FF00"));
    EXPECT_EQ(rig.get<kit::Timer>("Timer1").period(), 2000);
}

TEST_F(SendTest, LogGrowsWithoutAutoClear)
{
    rig.get<kit::CheckBox>("CheckBox105").setValue(false);
    rig.fakes.board.clearFaults();
    send(QStringLiteral("31F0FF"));
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    send(QStringLiteral("30F005AA"));
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    EXPECT_EQ(rig.get<kit::TextField>("TextField41").text(), QStringLiteral("31F0FF1D 202E 30F005AABD FF "));
}

TEST_F(SendTest, ANewRequestWhileOneAwaitsItsReplyIsRefusedAndTheWaitingOneGoesOn)
{
    auto& timer = rig.get<kit::Timer>("Timer1");
    timer.fire(); // the version probe goes out and waits
    ASSERT_EQ(rig.fakes.serial.writes().size(), 1);

    // The register tab's Execute and a typed request, as the user starts them meanwhile.
    rig.get<kit::TextField>("TextField11").setText(QStringLiteral("5A"));
    rig.get<kit::CheckBox>("CheckBox17").setValue(true);
    rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(1);
    rig.get<kit::PushButton>("PushButton9").push();
    send(QStringLiteral("30F005AA"));
    EXPECT_EQ(rig.fakes.dialogs.messages(),
              QStringList(2, transport::TransportTexts::awaitingReplyMessage()));
    EXPECT_EQ(rig.fakes.serial.writes().size(), 1);
    // The probe is still the request on the line, as it was.
    EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), QStringLiteral("31F0FF"));
    EXPECT_EQ(rig.m().IREG_READ_flag, 0);
    EXPECT_EQ(rig.m().Executing_Command, 1);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(timer.period(), 10000);

    // Its reply still lands where it belongs.
    rig.fakes.serial.injectReceived(QByteArray::fromHex("213E"));
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    EXPECT_EQ(rig.get<kit::Label>("Label10").text(), QStringLiteral("2.1"));
    EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was success !!"));

    // With nothing waiting a request goes out; CLR log gives a waiting one up on purpose.
    rig.get<kit::PushButton>("PushButton9").push();
    EXPECT_EQ(rig.fakes.serial.writes().size(), 2);
    // The next waits for the reply still owed to it, until CLR log is pressed again.
    rig.get<kit::PushButton>("PushButton2").push();
    send(QStringLiteral("30F005AA"));
    EXPECT_EQ(rig.fakes.serial.writes().size(), 2);
    rig.get<kit::PushButton>("PushButton2").push();
    EXPECT_EQ(rig.fakes.serial.writes().size(), 3);
    EXPECT_EQ(rig.fakes.dialogs.messages().size(), 2);
}

TEST_F(SendTest, RefusedTextLeavesNoTransactionOpen)
{
    // The version probe answered long ago: nothing else is to go out.
    rig.m().timer_action_state = 1;
    rig.get<kit::Timer>("Timer1").stop();
    for (const char* tx : {"", "31F0F", "31G0FF", "31 0FF", "3"}) {
        rig.fakes.dialogs.clear();
        rig.get<kit::TextField>("TextField41").setText(QStringLiteral("before"));
        send(QString::fromLatin1(tx));
        EXPECT_TRUE(rig.fakes.serial.written().isEmpty()) << tx;
        EXPECT_EQ(rig.m().Executing_Command, 0) << tx;
        EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning()) << tx;
        EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled()) << tx;
        EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{transport::TransportTexts::cannotSendMessage()})
            << tx;
        EXPECT_EQ(rig.get<kit::TextField>("TextField41").text(), QStringLiteral("before")) << tx;
        EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), QString::fromLatin1(tx))
            << "kept for correcting";
    }
    EXPECT_TRUE(transport::TransportTexts::cannotSendMessage().contains(QString(QChar(13)) + QChar(13)));
}

TEST_F(SendTest, ClearLogAbandonsTheTransaction)
{
    // The version probe answered long ago: nothing else is to go out.
    rig.m().timer_action_state = 1;
    rig.get<kit::Timer>("Timer1").stop();
    send(QStringLiteral("31F0FF"));
    rig.m().conv_rcv_hex_stream = QStringLiteral("21");
    rig.m().one_block_string_count = 2;
    rig.m().separate_last_hex_string = QStringLiteral("21");
    rig.m().retry_count = 3;
    rig.get<kit::Label>("Label6").setTextColor(0xFF0000);
    rig.get<kit::PushButton>("PushButton9").setEnabled(false);
    rig.get<kit::PushButton>("PushButton2").push();

    const auto& m = rig.m();
    EXPECT_EQ(m.Executing_Command, 0);
    EXPECT_EQ(m.retry_count, 0);
    EXPECT_TRUE(m.conv_rcv_hex_stream.isEmpty());
    EXPECT_EQ(m.one_block_string_count, 0);
    EXPECT_TRUE(m.separate_last_hex_string.isEmpty());
    for (const char* f : {"TextField1", "TextField2", "TextField3", "TextField41"})
        EXPECT_TRUE(rig.get<kit::TextField>(f).text().isEmpty()) << f;
    EXPECT_EQ(rig.get<kit::Label>("Label6").textColor(), 0x000000u);
    EXPECT_EQ(rig.get<kit::Label>("Label31").text(), QStringLiteral("0"));
    EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton9").enabled());
    EXPECT_FALSE(rig.get<kit::PushButton>("PushButton1").enabled()) << "CLR log does not enable Send";
}

// Whatever the program wires in as holding the line (a programmer writing the board) stops a
// send before it changes anything; with the line free again the same send goes out.
TEST_F(SendTest, ALineHeldElsewhereStopsTheSendBeforeAnythingMoves)
{
    int asked = 0;
    bool held = true;
    rig.context().lineBusy.holds = [&](const shared::AppContext&) {
        ++asked;
        return held;
    };
    rig.get<kit::TextField>("TextField2").setText(QStringLiteral("last reply"));
    send(QStringLiteral("30F005AA"));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(rig.fakes.serial.written().isEmpty());
    EXPECT_EQ(rig.m().Executing_Command, 0);
    EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled());
    EXPECT_EQ(rig.get<kit::TextField>("TextField2").text(), QStringLiteral("last reply"));

    held = false;
    send(QStringLiteral("30F005AA"));
    EXPECT_EQ(rig.fakes.serial.written(), QByteArray::fromHex("30F005AABD"));
}
