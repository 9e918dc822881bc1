// The step timer on the whole program: armed by its button for the row's recorded wait, fired by
// hand as the rig's timers are, it plays the current row as one step.
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "script/play/StepTimer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const QString Reg0 = QStringLiteral("REG_panel_and_Push_0");

class StepTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.addRow(QStringLiteral("IREG_03_access_on"), Reg0);
        rig.addRow(QStringLiteral("IREG_04_access_on"), Reg0);
        // Row 0 waits 30 ticks, which at 60 to the second is 30 * 1000 / 60 = 500 ms, the period
        // checked once the timer is armed.
        rig.script().setCell(0, script::record::Ticks, QStringLiteral("30"));
    }
    kit::Timer& timer() { return rig.get<kit::Timer>("Timer2"); }
    void arm() { rig.get<kit::PushButton>("PushButton25").push(); }

    testsupport::PlayRig rig;
};

} // namespace

TEST(StepTimerPeriod, TicksAreSixtiethsOfASecondAndTheWaitIsAtLeastOneMillisecond)
{
    struct Case
    {
        double ticks;
        int ms;
    };
    // One tick is 16.67 ms and gives 16, so the fraction is dropped. Zero and negative ticks are
    // raised to 1, and 1e12 ticks, too long for an int of milliseconds, stop at its maximum.
    for (const Case& k : {Case{30, 500}, Case{60, 1000}, Case{1, 16}, Case{0, 1}, Case{-5, 1},
                          Case{1e12, std::numeric_limits<int>::max()}})
        EXPECT_EQ(script::play::StepTimer::periodOf(k.ticks), k.ms) << k.ticks;
}

TEST_F(StepTimerTest, ArmedTimerPlaysTheCurrentRowAsOneStep)
{
    // Set beforehand so that the 0 expected at the end shows the step cleared it.
    rig.m().SET_PON = 1;
    rig.m().EXECUTING_LIST_LINE = 0;
    arm();
    EXPECT_TRUE(timer().isRunning());
    EXPECT_EQ(timer().mode(), 1);
    EXPECT_EQ(timer().period(), 500);
    EXPECT_FALSE(rig.get<kit::CheckBox>("CheckBox18").value());

    timer().fire();
    ASSERT_TRUE(rig.settle());
    EXPECT_FALSE(timer().isRunning());
    EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox18").value());
    // Row 1 would tick this box; still clear, it shows that the step ended after row 0.
    EXPECT_FALSE(rig.get<kit::CheckBox>("CheckBox19").value());
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Done to step"));
    EXPECT_EQ(rig.m().SET_PON, 0);
}

TEST_F(StepTimerTest, NoRowOrAStoppedPlayLeavesTheTimerOff)
{
    // The rows added are 0 and 1, so index 2 has no row to wait for.
    rig.m().EXECUTING_LIST_LINE = 2;
    arm();
    EXPECT_FALSE(timer().isRunning());

    rig.m().EXECUTING_LIST_LINE = 0;
    // Row 0 is current again, so here the counter at its maximum is what keeps the timer off.
    rig.m().Execute_loop_counter = std::numeric_limits<int>::max();
    arm();
    EXPECT_FALSE(timer().isRunning());

    // Fired by hand although never armed, with no current row.
    rig.m().EXECUTING_LIST_LINE = 2;
    timer().fire();
    EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
}
