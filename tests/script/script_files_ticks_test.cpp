/*
 * Types Return and Tab into TextField43 and checks that the field's text lands unvalidated in cell
 * 5 of the Selected_Line row, while another key edits only the field and a Selected_Line outside
 * the list changes nothing.
 */
#include "ScriptFilesRig.h"

using testsupport::u;

namespace {

class TicksEditor : public testsupport::ScriptFilesTest
{
protected:
    kit::TextField& field() { return rig.get<kit::TextField>("TextField43"); }
    bool type(int key) { return field().typeKey(QString(QChar(key))); }
};

} // namespace

TEST_F(TicksEditor, ReturnOrTabWritesTheFieldIntoTheSelectedRow)
{
    addRow("*,OFF,A,XX,05,12,,,,,G,");
    addRow("*,OFF,B,XX,06,30,,,,,G,");
    rig.m().Selected_Line = 1;
    // The texts go into the same row one after another, so the last, " 7 ", is what rowText(1)
    // shows at the end, spaces kept.
    const struct
    {
        const char* text;
        int key;
    } cases[] = {{"90", 13}, {"", 13}, {"abc", 9}, {" 7 ", 9}};
    for (const auto& c : cases) {
        field().setText(u(c.text));
        EXPECT_FALSE(type(c.key));
        EXPECT_EQ(script().cell(1, 5), u(c.text)) << c.text;
    }
    EXPECT_EQ(rowText(0), u("*,OFF,A,XX,05,12,,,,,G,"));
    EXPECT_EQ(rowText(1), u("*,OFF,B,XX,06, 7 ,,,,,G,"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(TicksEditor, OtherKeysOnlyType)
{
    addRow("*,OFF,A,XX,05,12,,,,,G,");
    rig.m().Selected_Line = 0;
    field().setText(u("4"));
    EXPECT_FALSE(type('5'));
    EXPECT_EQ(field().text(), u("45"));
    EXPECT_EQ(script().cell(0, 5), u("12"));
}

TEST_F(TicksEditor, NoRowToWriteChangesNothing)
{
    field().setText(u("90"));
    EXPECT_FALSE(type(13));
    EXPECT_EQ(script().listCount(), 0);

    addRow("*,OFF,A,XX,05,12,,,,,G,");
    // The list holds row 0 alone, so 1 is just past its end and -1 just before its start.
    for (int line : {1, -1}) {
        rig.m().Selected_Line = line;
        EXPECT_FALSE(type(13));
        EXPECT_EQ(script().cell(0, 5), u("12")) << line;
        EXPECT_EQ(script().listCount(), 1);
    }
}
