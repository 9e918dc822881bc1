// Slave box and function rows recorded, then played: the play goes on after every row exactly
// once, by the mask write's reply where one is sent, and holds on a refused tick.
#include "kit/Timer.h"
#include "mcu/SlaveFunctions.h"
#include "script/PlayRig.h"
#include "script/play/PlayControls.h"

#include <gtest/gtest.h>

namespace {

const QString McuPush = QStringLiteral("MCU_panel_and_Push_1");

class SelectionPlayTest : public ::testing::Test
{
protected:
    // Opening the window leaves a version probe to Timer1. It is sent and answered here and its
    // frame dropped, so that each test starts with nothing outstanding and counts only later
    // writes.
    void SetUp() override
    {
        rig.open();
        timer().fire(); // the version probe, answered
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
        rig.fakes.serial.clearWritten();
    }

    kit::Timer& timer() { return rig.get<kit::Timer>("Timer1"); }
    kit::CheckBox& box(int slave)
    {
        return rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(7 + slave));
    }
    kit::PopupMenu& function(int slave)
    {
        return rig.form().get<kit::PopupMenu>(QStringLiteral("PopupMenu%1").arg(51 + slave));
    }
    // No scan has run, so the boxes and popups are enabled by hand. This comes after the radio
    // button is set, so that it has the last word over whatever that changes.
    void role(const char* radio)
    {
        rig.get<kit::RadioButton>(radio).setValue(true);
        for (int n = 0; n < 8; ++n) {
            box(n).setEnabled(true);
            function(n).setEnabled(true);
        }
    }

    // Counts frames with 30 as first byte and FE as third, whatever the second is. The casts
    // matter: where char is signed, a plain 0xFE byte reads as -2 and would never match.
    int maskWrites() const
    {
        int n = 0;
        for (const QByteArray& w : rig.fakes.serial.writes())
            if (w.size() > 2 && quint8(w.at(0)) == 0x30 && quint8(w.at(2)) == 0xFE)
                ++n;
        return n;
    }

    testsupport::PlayRig rig;
};

TEST_F(SelectionPlayTest, RecordedChoicesAndTicksPlayBack)
{
    role("RadioButton15");
    // Slave 3 stays undetected: it gets a function below but is never ticked.
    rig.m().SLV_DET_0 = rig.m().SLV_DET_1 = rig.m().SLV_DET_2 = 1;
    rig.recordOn();
    function(0).setListIndex(3);
    function(1).setListIndex(7);
    function(2).setListIndex(9);
    function(3).setListIndex(8);
    box(0).setValue(true);
    box(1).setValue(true);
    box(0).setValue(false);
    box(2).setValue(true);
    // Recording must be off before the boxes and popups are reset below, or the resets would
    // become rows too.
    rig.m().RECORD_AUTO_PLAY = 0;
    // Each tick or clear pushes the pin map, which frees and locks slave 0's PWM pin again: the
    // direction popup's own rows follow the box's row.
    int boxAndFunctionRows = 0;
    for (int r = 0; r < rig.script().listCount(); ++r)
        boxAndFunctionRows += rig.script().cell(r, script::record::ComGrNo) == McuPush;
    ASSERT_EQ(boxAndFunctionRows, 8);
    // Four function rows and four box rows make 8, and the direction popup adds 1 + 3 * 2 = 7: 15
    // in all.
    EXPECT_EQ(rig.script().listCount(), 8 + 1 + 3 * 2);
    EXPECT_EQ(rig.script().cell(4, script::record::Command), QStringLiteral("Slave_0_select_on"));
    EXPECT_EQ(rig.script().cell(5, script::record::Command), QStringLiteral("PORTB2_is_Out_X"));
    EXPECT_EQ(rig.script().cell(3, script::record::Command), QStringLiteral("I2C_PWM_AVR_S3"));

    // Puts everything back first, so that the values checked after the play can only come from its
    // rows.
    for (int n = 0; n < 4; ++n) {
        box(n).setValue(false);
        function(n).setListIndex(0);
    }
    ASSERT_EQ(rig.m().SELECT_SLAVE_COUNT, 0);
    rig.fakes.shell.clear();

    ASSERT_TRUE(rig.playAll()) << "the play went on after every row";
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(function(0).listIndex(), 3);
    EXPECT_EQ(function(1).listIndex(), 7);
    EXPECT_EQ(function(2).listIndex(), 9);
    EXPECT_EQ(function(3).listIndex(), 8);
    // Slave 0 was ticked and then cleared in the recording, so slaves 1 and 2 alone remain: a
    // count of 2.
    EXPECT_FALSE(box(0).value());
    EXPECT_TRUE(box(1).value());
    EXPECT_TRUE(box(2).value());
    EXPECT_EQ(rig.m().SELECT_SLAVE_COUNT, 2);
    // One shell command for each of the four box rows; the function and direction rows add none.
    EXPECT_EQ(rig.fakes.shell.commands().size(), 4);
    EXPECT_EQ(maskWrites(), 0);
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST_F(SelectionPlayTest, MbedRowsMoveOnByTheMasksReply)
{
    role("RadioButton12");
    rig.m().SLV_DET_0 = rig.m().SLV_DET_2 = 1;
    box(0).setValue(true, kit::Fire::Never); // already in the row's state: nothing is sent for it
    rig.addRow(QStringLiteral("Slave_0_select_on"), McuPush);
    rig.addRow(QStringLiteral("Slave_2_select_on"), McuPush);
    rig.addRow(QStringLiteral("Slave_0_select_off"), McuPush);
    rig.fakes.serial.clearWritten();
    ASSERT_TRUE(rig.playAll());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    // Three rows but two writes, as the first finds its box already ticked. The play must get past
    // that row with no reply to wait for.
    EXPECT_EQ(maskWrites(), 2);
    // Slave 2 alone is left: 1 << 2 = 0x04.
    EXPECT_EQ(rig.fakes.board.reg(0xFE), 0x04);
    EXPECT_FALSE(timer().isRunning());
}

TEST_F(SelectionPlayTest, RefusedTickEndsThePlayOnItsRow)
{
    role("RadioButton10");
    // Set without firing, so the functions are simply in place when the ticks are judged.
    function(0).setListIndex(2, kit::Fire::Never);
    function(1).setListIndex(1, kit::Fire::Never);
    box(0).setValue(true);
    box(1).setValue(true);
    rig.addRow(QStringLiteral("Slave_2_select_on"), McuPush);
    rig.addRow(QStringLiteral("Slave_3_select_on"), McuPush);
    // True here as well, though the play was refused; SET_PON, the row and the status tell the two
    // endings apart.
    EXPECT_TRUE(rig.playAll());
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.script().cell(rig.m().EXECUTING_LIST_LINE, script::record::Command),
              QStringLiteral("Slave_2_select_on"));
    EXPECT_EQ(rig.status(), QStringLiteral("Refused #%1").arg(rig.m().EXECUTING_LIST_LINE));
    EXPECT_EQ(rig.messages(),
              QStringList{mcu::SlaveFunctions::message(mcu::SlaveFunctions::Conflict::MotorClash)});
    EXPECT_FALSE(box(2).value());
    // The row for slave 3 comes after the refused one and must not have been played.
    EXPECT_FALSE(box(3).value());
}

} // namespace
