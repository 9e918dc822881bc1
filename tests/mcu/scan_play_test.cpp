// A slave scan inside a playing script: the play goes on exactly once, after the scan's end step,
// however the scan's last step ended.
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "script/play/PlayControls.h"
#include "support/SlaveBay.h"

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
