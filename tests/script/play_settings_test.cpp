#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "script/play/PlaySettings.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>

using script::play::PlaySettings;

TEST(PlaySettingsRules, StartRowCorrection)
{
    struct Case
    {
        const char* typed;
        int rows;
        const char* after;
        bool apply;
        int row;
    };
    const Case cases[] = {
        {"3", 0, "0", false, 0},   {"7", 5, "4", false, 0},   {"4", 5, "4", true, 4},
        {"2", 5, "2", true, 2},    {"2.9", 5, "2.9", true, 2}, {"-0", 5, "0", false, 0},
        {"-5", 5, "0", false, 0},  {"abc", 5, "abc", true, 0}, {"", 5, "", true, 0},
        {"4.5", 5, "4", false, 0}, {"1e1", 5, "4", false, 0},  {"0", 1, "0", true, 0},
    };
    for (const Case& c : cases) {
        const auto e = PlaySettings::checkStartRow(QLatin1String(c.typed), c.rows);
        EXPECT_EQ(e.text, QLatin1String(c.after)) << c.typed << " in " << c.rows;
        EXPECT_EQ(e.apply, c.apply) << c.typed << " in " << c.rows;
        if (c.apply) {
            EXPECT_EQ(e.row, c.row) << c.typed;
        }
    }
}

TEST(PlaySettingsRules, LoopCountCorrection)
{
    struct Case
    {
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"3000000000", "2147483647"}, {"2147483647", "2147483647"}, {"2147483648", "2147483647"},
        {"0", "1"}, {"-4", "1"}, {"-0", "1"}, {"12", "12"}, {"00", "00"}, {"abc", "abc"}, {"", ""}, {"0.5", "0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaySettings::correctedLoopCount(QLatin1String(c.typed)), QLatin1String(c.after)) << c.typed;
}

namespace {

class PlaySettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        for (int i = 0; i < 5; ++i)
            list().addRow(QStringLiteral("r%1").arg(i));
    }
    kit::Listbox& list() { return rig.get<kit::Listbox>("Listbox1"); }
    kit::TextField& startRow() { return rig.get<kit::TextField>("TextField197"); }
    kit::TextField& loops() { return rig.get<kit::TextField>("TextField76"); }
    const QString Return = QString(QChar(13));
    const QString Tab = QString(QChar(9));
    testsupport::AppRig rig;
};

} // namespace

TEST_F(PlaySettingsTest, StartRowAppliesOnReturnAndRecordsWithoutATickMark)
{
    startRow().setText(QStringLiteral("2"));
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = 5;
    rig.fakes.clock.set(50);
    EXPECT_FALSE(startRow().typeKey(Return));
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(list().cell(3, script::record::Command), QStringLiteral("Set_Start_Exe_No"));
    EXPECT_EQ(list().cell(3, script::record::Val1), QStringLiteral("2"));
    EXPECT_EQ(list().cell(3, script::record::ComGrNo), QStringLiteral("MCU_panel_and_Push_0"));
    EXPECT_EQ(list().cell(3, script::record::Ticks), QStringLiteral("45"));
    EXPECT_EQ(rig.m().Selected_Line, 3);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 5);

    // Corrected: only the text changes, and the corrected text is what is recorded.
    startRow().setText(QStringLiteral("17"));
    EXPECT_FALSE(startRow().typeKey(Tab));
    EXPECT_EQ(startRow().text(), QStringLiteral("5"));
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(list().cell(4, script::record::Val1), QStringLiteral("5"));

    // Other keys do nothing; a disabled field records nothing.
    const int rows = list().listCount();
    startRow().setText(QStringLiteral("1"));
    startRow().typeKey(QStringLiteral("7"));
    EXPECT_EQ(list().listCount(), rows);
    startRow().setText(QStringLiteral("1"));
    startRow().setEnabled(false);
    startRow().typeKey(Return);
    EXPECT_EQ(list().listCount(), rows);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
}

TEST_F(PlaySettingsTest, LoopCountIsCorrectedOnReturnOrTabOnly)
{
    loops().setText(QStringLiteral("-4"));
    loops().typeKey(QStringLiteral("x"));
    EXPECT_NE(loops().text(), QStringLiteral("1"));
    loops().setText(QStringLiteral("-4"));
    EXPECT_FALSE(loops().typeKey(Return));
    EXPECT_EQ(loops().text(), QStringLiteral("1"));
    loops().setText(QStringLiteral("3000000000"));
    loops().typeKey(Tab);
    EXPECT_EQ(loops().text(), QStringLiteral("2147483647"));
    rig.m().RECORD_AUTO_PLAY = 1;
    loops().typeKey(Return);
    EXPECT_EQ(list().listCount(), 5);
}

TEST_F(PlaySettingsTest, ClearFailSetsTheCountToZeroInBlack)
{
    rig.get<kit::Label>("Label64").setText(QStringLiteral("3"));
    rig.get<kit::Label>("Label64").setTextColor(0xFF0000);
    rig.get<kit::Label>("Label65").setTextColor(0xFF0000);
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.get<kit::PushButton>("PushButton49").push();
    EXPECT_EQ(rig.get<kit::Label>("Label64").text(), QStringLiteral("0"));
    EXPECT_EQ(rig.get<kit::Label>("Label64").textColor(), 0u);
    EXPECT_EQ(rig.get<kit::Label>("Label65").textColor(), 0u);
    EXPECT_EQ(list().listCount(), 5);
}
