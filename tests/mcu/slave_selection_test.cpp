/*
 * Exercises ticking and clearing the slave boxes together with what follows from it: the gpio
 * line, the recorded row, the selection count, the pin map button and, in the mbed role, a mask
 * write to register FE. A tick is first judged against the functions of the boxes already ticked
 * and may be refused, while a clear goes through. The mask write comes last, after the row, the
 * count and the pin map, and each one should be answered through deliverPending before the next
 * change. Hovering over a box sets all boxes to the detection marks held in rig.m().
 */
#include "kit/Listbox.h"
#include "kit/TextField.h"
#include "mcu/ScanRig.h"
#include "mcu/SelectLines.h"
#include "mcu/SlaveFunctions.h"
#include "script/record/Recorder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The slave boxes against the simulated master; slaves 0 and 2 answered the last scan unless a
// test says otherwise.
class SlaveSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No scan is run here: the boxes and the detection marks are set by hand in the state a
        // scan would leave. Enabled boxes matter, as a change to a disabled one records no row.
        rig.open();
        for (int n = 0; n < 8; ++n)
            rig.slaveBox(n).setEnabled(true);
        rig.m().SLV_DET_0 = 1;
        rig.m().SLV_DET_2 = 1;
    }

    void mbed()
    {
        // Choosing the role comes first, so the boxes are enabled whatever the radio button's
        // action did to them, and the serial and shell logs are cleared last to leave a test with
        // its own traffic.
        rig.get<kit::RadioButton>("RadioButton12").setValue(true);
        for (int n = 0; n < 8; ++n)
            rig.slaveBox(n).setEnabled(true);
        // The packet number lives in two places, the counter and the label with its hexadecimal
        // digit, and both are set alike. The next write then starts with "30 30"; a counter of 10
        // would go with "A".
        rig.m().xmt_sequence_num = 3;
        rig.get<kit::Label>("Label44").setText(QStringLiteral("3"));
        rig.fakes.serial.clearWritten();
        rig.fakes.shell.clear();
    }

    QString selectLine(int slave, bool on) { return mcu::SelectLines::setOneLine(slave, on); }
    // A tick's line: every line driven, low for the ticked boxes' slaves alone.
    QString tickLine(std::initializer_list<int> ticked)
    {
        int lowMask = 0;
        // Bit n stands for slave n: ticked {0, 2} gives 1 + 4 = 5.
        for (const int n : ticked)
            lowMask |= 1 << n;
        return mcu::SelectLines::connectLevelLine(lowMask);
    }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    int count() { return rig.m().SELECT_SLAVE_COUNT; }
    // Counts the boxes themselves, independently of SELECT_SLAVE_COUNT, so the two can be checked
    // against each other.
    int ticked()
    {
        int n = 0;
        for (int s = 0; s < 8; ++s)
            n += rig.slaveBox(s).value() ? 1 : 0;
        return n;
    }

    testsupport::ScanRig rig;
};

TEST_F(SlaveSelectionTest, MbedMasterGetsTheMaskAfterEachChange)
{
    mbed();
    rig.slaveBox(2).setValue(true);
    // A tick rewrites all eight lines, whereas the clear further down touches just the line of its
    // own slave.
    EXPECT_EQ(rig.fakes.shell.commands(), QStringList{tickLine({2})});
    EXPECT_EQ(rig.frames(), QStringList{QStringLiteral("30 30 FE 04 7D")});
    // Delivers the acknowledgement, which stops the timer and moves the packet number from 3 to 4
    // for the next write.
    rig.fakes.serial.deliverPending();
    EXPECT_FALSE(rig.timer().isRunning()) << "the master acknowledged";

    // Adds bit 0 to bit 2, so the mask goes from 04 to 05; clearing the box again takes it back to
    // 04.
    rig.slaveBox(0).setValue(true);
    EXPECT_EQ(rig.frames().last(), QStringLiteral("30 40 FE 05 9D"));
    rig.fakes.serial.deliverPending();

    rig.slaveBox(0).setValue(false);
    // Slave 0 is on pin 5 and is released by driving it high.
    EXPECT_EQ(rig.fakes.shell.commands().last(), QStringLiteral("gpio -g write 5 1;gpio -g write 5 1;"));
    EXPECT_EQ(rig.get<kit::TextField>("TextField220").text(),
              QStringLiteral("gpio -g write 5 1;gpio -g write 5 1;"));
    EXPECT_EQ(rig.frames().last(), QStringLiteral("30 50 FE 04 9D"));
    rig.fakes.serial.deliverPending();
    EXPECT_EQ(rig.fakes.board.reg(0xFE), 0x04);
    EXPECT_EQ(count(), 1);
}

TEST_F(SlaveSelectionTest, MaskTakesDetectedTickedSlavesOnly)
{
    mbed();
    // Slaves 0 and 2 are marked as detected too but are not ticked, so the mask is 08 alone.
    rig.m().SLV_DET_3 = 1;
    rig.m().xmt_sequence_num = 10;
    rig.get<kit::Label>("Label44").setText(QStringLiteral("A"));
    rig.slaveBox(3).setValue(true);
    EXPECT_EQ(rig.frames().last(), QStringLiteral("30 A0 FE 08 2D"));
    rig.fakes.serial.deliverPending();
    rig.slaveBox(3).setValue(false, kit::Fire::Never);

    rig.m().SLV_DET_2 = 0;
    rig.m().SLV_DET_6 = 1;
    rig.m().SLV_DET_7 = 1;
    rig.m().xmt_sequence_num = 0;
    rig.get<kit::Label>("Label44").setText(QStringLiteral("0"));
    // Boxes 6 and 7 are ticked silently so that the one change of box 0 produces the write. Its
    // mask is 01 + 40 + 80 = C1; slave 3 is still marked as detected but is no longer ticked.
    rig.slaveBox(6).setValue(true, kit::Fire::Never);
    rig.slaveBox(7).setValue(true, kit::Fire::Never);
    rig.slaveBox(0).setValue(true);
    EXPECT_EQ(rig.frames().last(), QStringLiteral("30 00 FE C1 DD"));
    rig.fakes.serial.deliverPending();

    rig.slaveBox(0).setValue(false, kit::Fire::Never);
    rig.slaveBox(6).setValue(false, kit::Fire::Never);
    rig.slaveBox(7).setValue(false, kit::Fire::Never);
    rig.fakes.serial.clearWritten();
    // The tick is accepted and a write still goes out, but with mask 00, because a box counts for
    // the mask only together with its detection mark.
    rig.slaveBox(5).setValue(true); // slave 5 did not answer
    ASSERT_EQ(rig.frames().size(), 1);
    EXPECT_TRUE(rig.frames().last().startsWith(QStringLiteral("30 ")));
    // Takes the last two characters from the frame itself, so the check fixes the mask while
    // leaving the packet number and the closing byte open.
    EXPECT_TRUE(rig.frames().last().endsWith(QStringLiteral("FE 00 ") + rig.frames().last().right(2)));
}

TEST_F(SlaveSelectionTest, OtherRolesOnlyDriveTheLine)
{
    for (const char* role : {"RadioButton10", "RadioButton11", "RadioButton15"}) {
        SCOPED_TRACE(role);
        rig.get<kit::RadioButton>(role).setValue(true);
        // A marker in the request field: in the mbed role a mask write would replace it, so
        // finding it unchanged shows that no request was built.
        rig.get<kit::TextField>("TextField1").setText(QStringLiteral("3100FF"));
        rig.fakes.shell.clear();
        // Starts from a ticked box without running the handler, so the clear and the tick that
        // follow are both real changes.
        rig.slaveBox(1).setValue(true, kit::Fire::Never);
        rig.slaveBox(1).setValue(false, kit::Fire::Always);
        rig.slaveBox(1).setValue(true, kit::Fire::Always);
        EXPECT_EQ(rig.fakes.shell.commands().last(), tickLine({1}));
        EXPECT_TRUE(rig.frames().isEmpty());
        EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), QStringLiteral("3100FF"));
        // Returns the box to unticked for the next role in the loop.
        rig.slaveBox(1).setValue(false, kit::Fire::Never);
    }
}

TEST_F(SlaveSelectionTest, PinMapRunsAfterRowAndCountBeforeTheMask)
{
    mbed();
    rig.recordOn();
    // Function 8 uses I2C, which lets the handler below see whether the bus label was already
    // refreshed when the pin map runs.
    rig.function(2).setListIndex(8, kit::Fire::Never);
    int pushes = 0;
    rig.get<kit::PushButton>("PushButton42")
        .bind(QStringLiteral("Action"), [&](kit::Control&, const kit::EventArgs&) {
            ++pushes;
            EXPECT_EQ(script().listCount(), 1);
            EXPECT_EQ(count(), 1);
            EXPECT_EQ(rig.get<kit::Label>("Label119").text(), QStringLiteral("「I2C」 function"));
            EXPECT_EQ(rig.get<kit::TextField>("TextField41").text(), QString());
            EXPECT_FALSE(rig.get<kit::TextField>("TextField1").text().contains(QStringLiteral("FE")));
            EXPECT_TRUE(rig.frames().isEmpty());
            return false;
        });
    rig.slaveBox(2).setValue(true);
    // Without this count the test would pass with none of the handler's checks run.
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), QStringLiteral("3030FE04"));
}

TEST_F(SlaveSelectionTest, RefusedTickPutsTheBoxBackOnce)
{
    mbed();
    // Functions 2 and 1 clash. Both ticks still go through, because each is judged by the boxes
    // ticked before it; the third tick is the first to meet the finished pair.
    rig.function(0).setListIndex(2, kit::Fire::Never);
    rig.function(1).setListIndex(1, kit::Fire::Never);
    // Each tick's mask write answered before the next: one request is on the line at a time.
    rig.slaveBox(0).setValue(true);
    rig.fakes.serial.deliverPending();
    rig.slaveBox(1).setValue(true); // its own function is not tested
    rig.fakes.serial.deliverPending();
    // Everything caused by the two accepted ticks is dropped here, so any later command, row or
    // frame comes from the refused one.
    rig.fakes.serial.clearWritten();
    rig.fakes.shell.clear();
    rig.recordOn();
    int pushes = 0;
    rig.get<kit::PushButton>("PushButton42")
        .bind(QStringLiteral("Action"), [&](kit::Control&, const kit::EventArgs&) {
            ++pushes;
            return false;
        });
    bool tickedWhileShown = false;
    // Reads the box while the message is on screen: it is still ticked then and is put back after
    // the message has been given.
    rig.fakes.dialogs.setOnMessage([&](const QString&) { tickedWhileShown = rig.slaveBox(2).value(); });

    rig.slaveBox(2).setValue(true);
    EXPECT_EQ(rig.fakes.dialogs.messages(),
              QStringList{mcu::SlaveFunctions::message(mcu::SlaveFunctions::Conflict::MotorClash)});
    EXPECT_TRUE(tickedWhileShown);
    EXPECT_FALSE(rig.slaveBox(2).value());
    // A refusal comes before all side effects: no line is driven, no row added, no pin map run and
    // no mask sent. Putting the box back must not set off the clear action either, or a command
    // would show up here.
    EXPECT_TRUE(rig.fakes.shell.commands().isEmpty());
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(pushes, 0);
    EXPECT_TRUE(rig.frames().isEmpty());

    // A clear beside the pair goes through.
    rig.fakes.dialogs.clear();
    rig.function(3).setListIndex(7, kit::Fire::Never);
    // Ticked without its handler, so the refusal is bypassed and the count still stands at 2.
    rig.slaveBox(3).setValue(true, kit::Fire::Never);
    rig.slaveBox(3).setValue(false);
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(rig.fakes.shell.commands(), QStringList{selectLine(3, false)});
    EXPECT_EQ(script().listCount(), 1);
    EXPECT_EQ(script().cell(0, script::record::Command), QStringLiteral("Slave_3_select_off"));
    // The count is taken from the boxes and not lowered by one: it was 2 before this clear and
    // must be 2 after it, since box 3 had not been counted.
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(rig.frames().size(), 1);
}

TEST_F(SlaveSelectionTest, CountFollowsTheTickedBoxes)
{
    mbed();
    rig.function(4).setListIndex(2, kit::Fire::Never);
    rig.function(5).setListIndex(3, kit::Fire::Never);
    // Each step answers the pending write and drops any refusal message, then compares the stored
    // count with the boxes. Repeated values and refused ticks have to pass this as well.
    const auto step = [&](int slave, bool on) {
        rig.slaveBox(slave).setValue(on);
        rig.fakes.serial.deliverPending();
        rig.fakes.dialogs.clear();
        EXPECT_EQ(count(), ticked()) << slave << on;
    };
    step(0, true);
    step(0, true);
    step(4, true);
    step(5, true);  // accepted: the own function is not tested
    step(6, true);  // refused
    step(0, false); // accepted beside the pair
    step(0, false);
    step(1, false);
    step(2, true); // refused: motor and PWM still stand
    step(5, false);
    step(2, true);
    step(3, true);
    // Slaves 4, 2 and 3 remain. The tick of 2 was refused while 4 and 5 stood together with
    // functions 2 and 3, and accepted once 5 was cleared.
    EXPECT_EQ(count(), 3);

    rig.fakes.serial.clearWritten();
    // Three boxes are cleared by one push, yet a single write with mask 00 may go out; a write for
    // each box would put several requests on the line at once.
    rig.clearButton().push();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(ticked(), 0);
    ASSERT_EQ(rig.frames().size(), 1) << "one mask write after the last box";
    EXPECT_TRUE(rig.frames().first().contains(QStringLiteral(" FE 00 ")));
}

TEST_F(SlaveSelectionTest, RowsOfTicksClearsAndChoices)
{
    mbed();
    rig.recordOn();
    // A recognisable mark: rows for boxes and function choices leave the tick cell without a time
    // and must not move this value.
    rig.m().Temp_TICK_Time = 42;
    rig.slaveBox(6).setValue(true);
    rig.fakes.serial.deliverPending();
    rig.slaveBox(6).setValue(false);
    rig.fakes.serial.deliverPending();
    rig.fakes.serial.clearWritten();
    ASSERT_EQ(script().listCount(), 2);
    for (int r = 0; r < 2; ++r) {
        // All twelve cells are compared, the empty ones included, so a value that slips into a
        // neighbouring column is noticed.
        const QStringList expected = {QStringLiteral("*"),
                                      QStringLiteral("OFF"),
                                      r == 0 ? QStringLiteral("Slave_6_select_on")
                                             : QStringLiteral("Slave_6_select_off"),
                                      QStringLiteral("XX"),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QStringLiteral("MCU_panel_and_Push_1"),
                                      QString()};
        for (int cell = 0; cell < 12; ++cell)
            EXPECT_EQ(script().cell(r, cell), expected[cell]) << r << " " << cell;
    }
    EXPECT_EQ(rig.m().Temp_TICK_Time, 42);

    // Set by program while disabled: no row, but everything else.
    rig.slaveBox(2).setEnabled(false);
    rig.slaveBox(2).setValue(true);
    EXPECT_EQ(script().listCount(), 2);
    // Box 6 was cleared above, so box 2 is the one that counts.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(rig.frames().size(), 1);

    // Function choices.
    for (int n = 0; n < 8; ++n)
        rig.function(n).setEnabled(true);
    // Slaves 1, 6 and 7 add a row each. The choice of row 0, the disabled popup of slave 4 and the
    // choice made with recording off add none, which gives 2 + 3 = 5 rows.
    rig.function(1).setListIndex(7);
    rig.function(6).setListIndex(5);
    rig.function(7).setListIndex(7);
    rig.function(3).setListIndex(0);
    rig.function(4).setEnabled(false);
    rig.function(4).setListIndex(2);
    rig.m().RECORD_AUTO_PLAY = 0;
    rig.function(5).setListIndex(2);
    ASSERT_EQ(script().listCount(), 5);
    EXPECT_EQ(script().cell(2, script::record::Command), QStringLiteral("I2C_AVR_S1"));
    EXPECT_EQ(script().cell(3, script::record::Command), QStringLiteral("SPI_LCD_AVR_S6"));
    EXPECT_EQ(script().cell(4, script::record::Command), QStringLiteral("I2C_AVR_S7"));
    EXPECT_EQ(script().cell(4, script::record::ComGrNo), QStringLiteral("MCU_panel_and_Push_1"));
    EXPECT_EQ(script().cell(4, script::record::Ticks), QString());
    EXPECT_EQ(rig.m().Temp_TICK_Time, 42);
}

TEST_F(SlaveSelectionTest, HoverEnablesTheDetectedSlaves)
{
    // Slave 5 is ticked although it has no detection mark; hovering may disable its box but has to
    // leave the tick in place.
    rig.slaveBox(5).setValue(true, kit::Fire::Never);
    for (int entered : {1, 5, 7}) {
        // Only the entered box starts enabled, so the result cannot be a leftover: the loop
        // expects 0 and 2 on and the entered box itself switched off.
        for (int n = 0; n < 8; ++n)
            rig.slaveBox(n).setEnabled(n == entered);
        rig.slaveBox(entered).fire(QStringLiteral("MouseEnter"));
        for (int n = 0; n < 8; ++n)
            EXPECT_EQ(rig.slaveBox(n).enabled(), n == 0 || n == 2) << entered << " " << n;
    }
    EXPECT_TRUE(rig.slaveBox(5).value());

    // The pointer reaches a disabled box's widget too.
    rig.m().SLV_DET_0 = 0;
    rig.m().SLV_DET_5 = 1;
    QEvent enter(QEvent::Enter);
    // Box 1 is disabled at this point, and the event goes straight to its widget rather than
    // through fire. sendEvent delivers at once and does not take ownership, so an event on the
    // stack is enough and the boxes can be checked right after it.
    QCoreApplication::sendEvent(rig.slaveBox(1).widget(), &enter);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(rig.slaveBox(n).enabled(), n == 2 || n == 5) << n;
}

} // namespace
