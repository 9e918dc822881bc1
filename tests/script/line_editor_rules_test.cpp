/*
 * Feeds tables of literal inputs to the static functions of LineEditorRules and compares the
 * results, without opening a window or building a list. No state is shared between the tests, so
 * their order does not matter. Functions that may have no answer return an empty value, which the
 * tests check with EXPECT_FALSE or turn into -1.
 */
#include "script/edit/LineEditorRules.h"

#include <gtest/gtest.h>

namespace {

using script::edit::LineEditorRules;

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(LineEditorRules, JumpRowsAreBlockRowsOfTheScriptLanguageAndScriptEnds)
{
    const char* Play = "PLAY_panel_and_Push_0";
    // Codes 76 to 96 jump, and the number is compared before any rounding down: 96.5 is outside,
    // though its whole part 96 would be inside. The group is matched without regard to case. The
    // two script ends jump by their command alone, so their code and group may be anything.
    const struct
    {
        const char* command;
        const char* val1;
        const char* group;
        bool jumps;
    } cases[] = {
        {"While_(TREG0_<>_TREG1)", "80", Play, true},
        {"End_While", "76", Play, true},
        {"End_If", "76", Play, true},
        {"Go_to_label", "76", Play, true},
        {"While_(TREG3_<>_TREG2)", "96", Play, true},
        {"If_True_then_Execute_Below", "99", Play, false},
        {"If_False_then_Execute_Below", "100", Play, false},
        {"Go_to_Label_line", "101", Play, false},
        {"x", "75", Play, false},
        {"x", "97", Play, false},
        {"x", "76.0", Play, true},
        {"x", "96.5", Play, false},
        {"x", "75.9", Play, false},
        {"x", "80", "play_panel_and_push_0", true},
        {"x", "80", "REG_panel_and_Push_0", false},
        {"Start_of_script", "103", Play, true},
        {"end_of_script", "", Play, true},
        {"Start_of_script", "", "REG_panel_and_Push_0", true},
        {"Select_LCD_Char_from_List", "80", "LCD_panel_and_Push_0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineEditorRules::jumpsToPartner(q(c.command), q(c.val1), q(c.group)), c.jumps)
            << c.command << " " << c.val1 << " " << c.group;
}

TEST(LineEditorRules, PartnerOfAnEvenLabelIsTheNextOne)
{
    // The partner differs in the lowest bit, so 6 and 7 name each other; -1 and -2 follow the same
    // rule.
    const int cases[][2] = {{6, 7}, {7, 6}, {0, 1}, {1, 0}, {16382, 16383}, {-1, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(LineEditorRules::partnerLabel(c[0]), c[1]) << c[0];
}

TEST(LineEditorRules, RowArrowsStayInsideTheList)
{
    // A selection outside the list is first brought to its edge: 9 of 3 rows going up lands on 2,
    // and -4 going down lands on 0.
    const struct
    {
        int selected;
        int count;
        int delta;
        int target; // -1: no move
    } cases[] = {
        {0, 3, +1, 1}, {1, 3, -1, 0},  {0, 3, -1, -1}, {2, 3, +1, -1}, {0, 0, +1, -1},  {0, 0, -1, -1},
        {3, 3, -1, 2}, {3, 3, +1, -1}, {9, 3, -1, 2},  {-4, 3, +1, 0}, {-4, 3, -1, -1}, {5, 0, -1, -1},
    };
    for (const auto& c : cases) {
        const auto t = LineEditorRules::stepTarget(c.selected, c.count, c.delta);
        EXPECT_EQ(t.value_or(-1), c.target) << c.selected << "/" << c.count << " " << c.delta;
    }
}

TEST(LineEditorRules, BreakCellAndPopupRows)
{
    // Case is ignored on reading, and index 0 writes OFF although no word reads back as 0.
    EXPECT_EQ(LineEditorRules::breakChoice(q("OFF")), 1);
    EXPECT_EQ(LineEditorRules::breakChoice(q("on")), 2);
    EXPECT_FALSE(LineEditorRules::breakChoice(q("")));
    EXPECT_FALSE(LineEditorRules::breakChoice(q("Break")));
    EXPECT_EQ(LineEditorRules::breakWord(0), q("OFF"));
    EXPECT_EQ(LineEditorRules::breakWord(1), q("OFF"));
    EXPECT_EQ(LineEditorRules::breakWord(2), q("ON"));
    EXPECT_FALSE(LineEditorRules::breakWord(-1));
}

TEST(LineEditorRules, CellsReadAsWholeNumbersAndEntryKeys)
{
    // Fractions are cut off and text that is no number counts as 0.
    EXPECT_EQ(LineEditorRules::whole(q("")), 0);
    EXPECT_EQ(LineEditorRules::whole(q("6")), 6);
    EXPECT_EQ(LineEditorRules::whole(q("7.9")), 7);
    EXPECT_EQ(LineEditorRules::whole(q("-1")), -1);
    EXPECT_EQ(LineEditorRules::whole(q("abc")), 0);
    EXPECT_TRUE(LineEditorRules::endsEntry(QString(QChar(13))));
    EXPECT_TRUE(LineEditorRules::endsEntry(QString(QChar(9))));
    EXPECT_FALSE(LineEditorRules::endsEntry(q("a")));
    EXPECT_FALSE(LineEditorRules::endsEntry(QString(QChar(8))));
    EXPECT_TRUE(LineEditorRules::acceptsLabelName(q("loop_a")));
    EXPECT_TRUE(LineEditorRules::acceptsLabelName(q("")));
    EXPECT_FALSE(LineEditorRules::acceptsLabelName(q("a,b")));
}

} // namespace
