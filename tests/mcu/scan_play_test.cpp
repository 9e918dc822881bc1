// A slave scan inside a playing script: the play goes on exactly once, after the scan's end step,
// however the scan's last step ended.
#include "kit/Timer.h"
#include "mcu/McuTexts.h"
#include "script/PlayRig.h"
#include "script/play/PlayControls.h"
#include "support/SelectedSlaves.h"
#include "support/SlaveBay.h"
#include "transport/TransportTexts.h"

#include <gtest/gtest.h>

namespace {

const QString ScanRow = QStringLiteral("Scan_Slave_MCU");
const QString McuPush = QStringLiteral("MCU_panel_and_Push_1");
const QString Exec = QStringLiteral("Execute_IREG_ACCSESS");
const QString RegPush = QStringLiteral("REG_panel_and_Push_1");

class ScanPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        timer().fire(); // the version probe, answered
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
        rig.fakes.board.setSlaveBay(&bay);
        rig.selectForWrite(0x02, QStringLiteral("5A"));
        rig.fakes.serial.clearWritten();
        rig.fakes.board.clearLogs();
    }

    kit::Timer& timer() { return rig.get<kit::Timer>("Timer1"); }

    int scanFrames() const
    {
        int n = 0;
        for (const QByteArray& w : rig.fakes.serial.writes())
            if (w.startsWith(char(0xB1)) || (w.size() > 2 && quint8(w.at(2)) == 0xFE))
                ++n;
        return n;
    }
    // Index of the register write among the frames written; -1 when it never went out.
    QList<int> registerWrites() const
    {
        QList<int> at;
        const auto& writes = rig.fakes.serial.writes();
        for (int i = 0; i < writes.size(); ++i)
            if (writes[i].size() > 3 && quint8(writes[i].at(0)) == 0x30 && quint8(writes[i].at(2)) == 0x02)
                at << i;
        return at;
    }

    void playScanThenWrite(bool lastAnswers)
    {
        if (lastAnswers)
            bay.setPresent(7, 0x31);
        rig.addRow(ScanRow, McuPush);
        rig.addRow(Exec, RegPush);
        ASSERT_TRUE(rig.playAll());
        EXPECT_EQ(scanFrames(), 16);
        EXPECT_EQ(registerWrites(), QList<int>{16});
        EXPECT_EQ(rig.fakes.board.reg(0x02), 0x5A);
        EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
        EXPECT_EQ(rig.m().SLAVE_COUNT, lastAnswers ? 1 : 0);
        EXPECT_EQ(rig.m().SLAVE_SCAN_is_done, 1);
    }

    testsupport::PlayRig rig;
    testsupport::SlaveBay bay;
};

} // namespace

TEST_F(ScanPlayTest, TheNextRowGoesOutOnceAfterTheScanWhenTheLastProbeIsAnswered)
{
    playScanThenWrite(true);
}

TEST_F(ScanPlayTest, TheNextRowGoesOutOnceAfterTheScanWhenTheLastProbeTimesOut)
{
    playScanThenWrite(false);
}

TEST_F(ScanPlayTest, ASecondScanRowAfterAFinishedScanOnlyEndsItAgain)
{
    bay.setPresent(2, 0x11);
    rig.addRow(ScanRow, McuPush);
    rig.addRow(ScanRow, McuPush);
    rig.addRow(Exec, RegPush);
    ASSERT_TRUE(rig.playAll());
    EXPECT_EQ(scanFrames(), 16);
    EXPECT_EQ(registerWrites(), QList<int>{16});
    EXPECT_EQ(rig.messages().size(), 2) << "two end messages, one scan";
    EXPECT_EQ(rig.m().SLAVE_COUNT, 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

TEST_F(ScanPlayTest, AClearRowFromAFileMovesThePlayOnItself)
{
    bay.setPresent(2, 0x11);
    rig.addRow(ScanRow, McuPush);
    rig.addRow(QStringLiteral("CLR_scan_slave"), McuPush);
    rig.addRow(Exec, RegPush);
    ASSERT_TRUE(rig.playAll());
    EXPECT_EQ(registerWrites(), QList<int>{16});
    EXPECT_EQ(rig.m().SLAVE_COUNT, 0);
    EXPECT_EQ(rig.m().SLAVE_SCAN_is_done, 0);
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

TEST_F(ScanPlayTest, RowsThatSendNothingAfterAScanMoveThePlayOnThemselves)
{
    // The last probes go unanswered: the scan ends with no request outstanding.
    bay.setPresent(2, 0x11);
    rig.addRow(ScanRow, McuPush);
    rig.addRow(QStringLiteral("DIV_NUM_is_8"), QStringLiteral("PWM_panel_and_Push_0"));
    // A cursor move played outside "Set immediately" only moves the cursor.
    rig.addRow(QStringLiteral("Shift_Cursor_to_right"), QStringLiteral("LCD_panel_and_Push_1"));
    rig.addRow(Exec, RegPush);
    ASSERT_TRUE(rig.playAll());
    EXPECT_EQ(rig.get<kit::PopupMenu>("PopupMenu4").listIndex(), 2);
    EXPECT_EQ(rig.m().LCD_cursor_X, 1);
    EXPECT_EQ(registerWrites(), QList<int>{16});
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

namespace {

// Slaves 0 and 2 behind the master; a scan, slave 2 ticked and register 00 := 5A, twice over. At
// each write the select lines, and the mbed master's mask, are the ticked box's.
enum class Session
{
    ScanThenTick, // played at Times 2: the second scan row only ends the finished scan again
    TickThenScan, // played at Times 2: the ticked box outlasts the scan that follows it
    ByHand,       // the same pressed by hand: "Scan Slave" again after the finished scan
    LostPort,     // by hand, with the port lost between the writes and chosen again
    LostPortPlay, // the port lost after the tick, then a Connect row and the write played at Times 2
};

struct SessionCase
{
    const char* name;
    const char* roleRadio;
    bool mbed;
    Session session;
    int maskWrites; // the scan's eight write steps, and the mask writes of the box and the scan's end
    // "Slave MCU ( AVR )" chosen once connected: the slaves stay behind the master connected.
    bool slaveRole = false;
};

// What the board saw as a register write came, and what the host had selected then.
struct WriteSeen
{
    QList<int> lines; // slaves whose select line was low
    int mask;         // the master's select mask register
};

class ScanSelectWrite : public ::testing::TestWithParam<SessionCase>
{
protected:
    void SetUp() override
    {
        rig.testsupport::AppRig::open();
        rig.get<kit::RadioButton>(GetParam().roleRadio).setValue(true);
        auto& port = rig.get<kit::PopupMenu>("PopupMenu1");
        port.setEnabled(true);
        port.setListIndex(0);
        timer().fire(); // the version probe, answered
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
        if (GetParam().slaveRole)
            rig.get<kit::RadioButton>("RadioButton15").setValue(true);
        bay.setPresent(0, 0x10);
        bay.setPresent(2, 0x12);
        rig.fakes.board.setSlaveBay(&bay);
        rig.selectForWrite(0x00, QStringLiteral("5A"));
        rig.fakes.serial.onWrite = [this](const QByteArray& w) {
            // A register write, to the master's own registers or, in the slave role, a slave's.
            const bool write = quint8(w.at(0)) == 0x30 || quint8(w.at(0)) == 0xB0;
            if (write && w.size() > 3 && quint8(w.at(2)) == 0x00)
                writes.append(
                    {testsupport::selectedSlaves(rig.fakes.shell.commands()), rig.fakes.board.reg(0xFE)});
            if (w.size() > 3 && quint8(w.at(0)) == 0x30 && quint8(w.at(2)) == 0xFE)
                ++maskWrites;
        };
    }
    void TearDown() override { rig.fakes.serial.onWrite = nullptr; }

    static QString lostMessage()
    {
        return transport::TransportTexts::portLostMessage(QStringLiteral("ttyUSB0"));
    }

    kit::Timer& timer() { return rig.get<kit::Timer>("Timer1"); }
    kit::CheckBox& box(int slave)
    {
        return rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(7 + slave));
    }
    void answerAll() { ASSERT_TRUE(rig.answerAll()); }
    void scanByHand()
    {
        rig.get<kit::PushButton>("PushButton7").push();
        answerAll();
        ASSERT_EQ(rig.m().SLAVE_SCAN_MODE, 0);
    }
    void writeByHand()
    {
        rig.get<kit::PushButton>("PushButton9").push();
        answerAll();
    }

    testsupport::PlayRig rig;
    testsupport::SlaveBay bay;
    QList<WriteSeen> writes;
    int maskWrites = 0;
};

} // namespace

TEST_P(ScanSelectWrite, EachWriteGoesToTheTickedSlave)
{
    const SessionCase& k = GetParam();
    const QString tick = QStringLiteral("Slave_2_select_on");
    if (k.session == Session::ByHand || k.session == Session::LostPort) {
        scanByHand();
        box(2).click();
        answerAll(); // the mbed master's mask write
        writeByHand();
        if (k.session == Session::LostPort) {
            rig.fakes.serial.losePort();
            rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(0);
            ASSERT_TRUE(rig.fakes.serial.isOpen());
        } else {
            scanByHand(); // only ends the finished scan again
        }
        writeByHand();
    } else if (k.session == Session::LostPortPlay) {
        scanByHand();
        box(2).click();
        answerAll();
        rig.fakes.serial.losePort();
        ASSERT_EQ(rig.messages().count(lostMessage()), 1); // framing the play empties the messages
        // Pass 1 connects again; pass 2 finds the port open, which connects nothing.
        rig.addRow(QStringLiteral("Slect_USB_device"), McuPush, QStringLiteral("0"));
        rig.addRow(Exec, RegPush);
        ASSERT_TRUE(rig.playAll(2));
        EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
        EXPECT_EQ(rig.fakes.serial.openCount(), 2);
    } else {
        const bool tickFirst = k.session == Session::TickThenScan;
        rig.addRow(tickFirst ? tick : ScanRow, McuPush);
        rig.addRow(tickFirst ? ScanRow : tick, McuPush);
        rig.addRow(Exec, RegPush);
        ASSERT_TRUE(rig.playAll(2));
        EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    }
    ASSERT_EQ(writes.size(), 2);
    for (const WriteSeen& w : writes) {
        EXPECT_EQ(w.lines, QList<int>{2}) << "slave 2's line alone low";
        if (k.mbed) {
            EXPECT_EQ(w.mask, 0x04) << "the master selects slave 2";
        }
    }
    EXPECT_EQ(maskWrites, k.maskWrites) << "a scan only ended again sends nothing";
    EXPECT_TRUE(box(2).value());
    EXPECT_EQ(rig.fakes.board.reg(0x00), 0x5A);
    EXPECT_EQ(rig.m().SLAVE_COUNT, 2);
    EXPECT_EQ(rig.messages().count(lostMessage()), k.session == Session::LostPort ? 1 : 0);
    for (const QString& message : rig.messages())
        EXPECT_TRUE(message == mcu::McuTexts::scanDoneMessage(2) || message == lostMessage())
            << "no error: " << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Masters, ScanSelectWrite,
    ::testing::Values(
        SessionCase{"RaspiScanThenTick", "RadioButton10", false, Session::ScanThenTick, 8},
        SessionCase{"RaspiTickThenScan", "RadioButton10", false, Session::TickThenScan, 8},
        SessionCase{"RaspiByHand", "RadioButton10", false, Session::ByHand, 8},
        SessionCase{"MbedScanThenTick", "RadioButton12", true, Session::ScanThenTick, 9},
        // The tick's mask, before the scan has found slave 2, selects no slave.
        SessionCase{"MbedTickThenScan", "RadioButton12", true, Session::TickThenScan, 10},
        SessionCase{"MbedByHand", "RadioButton12", true, Session::ByHand, 9},
        // Played in the slave role: the tick's mask, and the scan's end, go to the
        // mbed master connected.
        SessionCase{"MbedSlaveRoleScanThenTick", "RadioButton12", true, Session::ScanThenTick, 9, true},
        SessionCase{"MbedSlaveRoleTickThenScan", "RadioButton12", true, Session::TickThenScan, 10, true},
        SessionCase{"RaspiLostPort", "RadioButton10", false, Session::LostPort, 8},
        // Connect writes no mask: the master kept the box's across the lost port.
        SessionCase{"MbedLostPort", "RadioButton12", true, Session::LostPort, 9},
        SessionCase{"RaspiLostPortPlay", "RadioButton10", false, Session::LostPortPlay, 8}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return info.param.name; });
