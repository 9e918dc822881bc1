#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>

namespace {

class PlaySwitchesTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }
    kit::Listbox& list() { return rig.get<kit::Listbox>("Listbox1"); }
    kit::CheckBox& failStop() { return rig.get<kit::CheckBox>("CheckBox106"); }
    kit::CheckBox& inherit() { return rig.get<kit::CheckBox>("CheckBox139"); }
    void failCount(const char* text)
    {
        rig.get<kit::Label>("Label64").setText(QLatin1String(text));
        rig.get<kit::Label>("Label64").setTextColor(0xFF0000);
        rig.get<kit::Label>("Label65").setTextColor(0xFF0000);
    }
    testsupport::AppRig rig;
};

} // namespace

TEST_F(PlaySwitchesTest, FailStopRecordsANoPushRowAndClearsTheCountWhenTicked)
{
    for (int i = 0; i < 5; ++i)
        list().addRow(QStringLiteral("r%1").arg(i));
    rig.m().Selected_Line = 2;
    rig.m().RECORD_AUTO_PLAY = 1;
    failCount("3");
    rig.fakes.clock.set(77);
    failStop().setValue(true);
    EXPECT_EQ(list().cell(3, script::record::Command), QStringLiteral("FAIL_STOP_on"));
    EXPECT_EQ(list().cell(3, script::record::ComGrNo), QStringLiteral("MCU_panel_and_Push_0"));
    EXPECT_EQ(list().cell(3, script::record::BitWidth), QString());
    EXPECT_EQ(rig.m().Selected_Line, 3);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 77);
    EXPECT_EQ(rig.get<kit::Label>("Label64").text(), QStringLiteral("0"));
    EXPECT_EQ(rig.get<kit::Label>("Label64").textColor(), 0u);
    EXPECT_EQ(rig.get<kit::Label>("Label65").textColor(), 0u);

    failCount("2");
    failStop().setValue(false);
    EXPECT_EQ(list().cell(4, script::record::Command), QStringLiteral("FAIL_STOP_off"));
    EXPECT_EQ(list().cell(4, script::record::ComGrNo), QStringLiteral("MCU_panel_and_Push_0"));
    EXPECT_EQ(rig.get<kit::Label>("Label64").text(), QStringLiteral("2"));
    EXPECT_EQ(rig.get<kit::Label>("Label64").textColor(), 0xFF0000u);

    // Recording off: no row, the count is cleared all the same.
    rig.m().RECORD_AUTO_PLAY = 0;
    rig.fakes.clock.set(90);
    failStop().setValue(true);
    EXPECT_EQ(list().listCount(), 7);
    EXPECT_EQ(rig.get<kit::Label>("Label64").text(), QStringLiteral("0"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 90);
}

TEST_F(PlaySwitchesTest, InheritValuesMarksOnlyStartAndEndRows)
{
    const QString mark = QStringLiteral("Inherit_REG's_Values");
    for (const char* command : {"Start_of_script", "Execute_IREG_ACCSESS", "end_of_script"}) {
        QStringList cells(12);
        cells[script::record::Command] = QLatin1String(command);
        cells[script::record::Result] = QStringLiteral("PASS");
        list().addRow(cells);
    }
    struct Case
    {
        int selected;
        bool tick;
        const char* result;
    };
    const Case cases[] = {
        {0, true, "Inherit_REG's_Values"}, {0, false, ""}, {1, true, "PASS"}, {2, true, "Inherit_REG's_Values"},
    };
    for (const Case& c : cases) {
        rig.m().Selected_Line = c.selected;
        inherit().setValue(c.tick, kit::Fire::Always);
        EXPECT_EQ(list().cell(c.selected, script::record::Result), QLatin1String(c.result)) << c.selected << c.tick;
    }
    // No row there: nothing is written and nothing fails.
    rig.m().RECORD_AUTO_PLAY = 1;
    for (int selected : {-1, 3, 99}) {
        rig.m().Selected_Line = selected;
        inherit().setValue(!inherit().value());
    }
    EXPECT_EQ(list().listCount(), 3);
}
