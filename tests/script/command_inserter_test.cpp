#include "script/edit/CommandInserter.h"
#include "script/edit/CommandInserterRows.h"
#include "script/edit/CommandMenuTable.h"
#include "script/edit/Relabel.h"
#include "script/record/Recorder.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using script::edit::CommandInserterRows;
using script::edit::CommandMenuItem;
using script::edit::CommandMenuTable;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

const QString playGroup = QStringLiteral("PLAY_panel_and_Push_0");
const QString selectOneRow = u("スクリプトを追加する行を1つだけ選択してから再度実行して下さい。");

// The program as launched, with a script list of plain recorded rows "row0", "row1"... whose
// Command cell names them, so that moved rows can be told apart.
class CommandMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.fakes.dialogs.clear();
    }

    kit::Listbox& list() { return rig.get<kit::Listbox>("Listbox1"); }
    kit::Listbox& labels() { return rig.get<kit::Listbox>("Listbox5"); }
    kit::Listbox& binaries() { return rig.get<kit::Listbox>("Listbox2"); }
    kit::PopupMenu& menu() { return rig.get<kit::PopupMenu>("PopupMenu65"); }
    shared::Module1& m() { return rig.m(); }
    QStringList messages() { return rig.fakes.dialogs.messages(); }

    void fill(int rows)
    {
        for (int r = 0; r < rows; ++r)
            list().addRow(QStringList{QStringLiteral("*"), QStringLiteral("OFF"),
                                      QStringLiteral("row%1").arg(r), QStringLiteral("XX"), QString(),
                                      QString(), QString(), QString(), QString(), QString(),
                                      QStringLiteral("REG_panel_and_Push_0"), QStringLiteral("8")});
    }
    // The user clicks a script row, then picks a menu row.
    void select(int row)
    {
        m().Selected_Line = row;
        list().setListIndex(row);
    }
    void choose(int menuRow) { menu().setListIndex(menuRow); }

    QStringList commands()
    {
        QStringList out;
        for (int r = 0; r < list().listCount(); ++r)
            out << list().cell(r, script::record::Command);
        return out;
    }
    // A row of a label pair, as the menu writes it.
    void setLabelled(int row, const char* command, int label)
    {
        list().setCell(row, script::record::Command, QLatin1String(command));
        list().setCell(row, script::record::LabelNo, QString::number(label));
        list().setCell(row, script::record::ComGrNo, playGroup);
    }

    testsupport::AppRig rig;
};

struct Written
{
    const char* command;
    const char* code;
};

struct InsertCase
{
    int menuRow;
    std::vector<Written> rows; // one row, or the opening and closing rows of a block
};

} // namespace

// One member of every family and every command whose code is not its menu row.
TEST_F(CommandMenu, InsertsEachCommandAfterTheSelectedRow)
{
    const InsertCase cases[] = {
        {4, {{"CLR_Fail_count", "4"}}},
        {6, {{"If_TREG0_<>_IREG_then_Fail", "6"}}},
        {41, {{"If_TREG1_<>_TREG2_then_Fail", "41"}}},
        {74, {{"If_TREG3_<=_IREG_then_Fail", "74"}}},
        {76, {{"While_(Fail_count_=_0)", "76"}, {"End_While", "76"}}},
        {80, {{"While_(TREG0_<>_TREG1)", "80"}, {"End_While", "76"}}},
        {92, {{"While_(TREG2_<>_TREG3)", "92"}, {"End_While", "76"}}},
        {94, {{"While_(TREG3_<>_MREG)", "93"}, {"End_While", "76"}}},
        {95, {{"While_(TREG3_<>_TREG0)", "94"}, {"End_While", "76"}}},
        {96, {{"While_(TREG3_<>_TREG1)", "95"}, {"End_While", "76"}}},
        {97, {{"While_(TREG3_<>_TREG2)", "96"}, {"End_While", "76"}}},
        {99, {{"If_True_then_Execute_Below", "99"}, {"End_If", "76"}}},
        {100, {{"If_False_then_Execute_Below", "100"}, {"End_If", "76"}}},
        {101, {{"Go_to_Label_line", "101"}, {"Go_to_label", "76"}}},
        {102, {{"Inherit_REG_values", "105"}}},
        {103, {{"Start_of_script", "103"}, {"End_of_script", ""}}},
        {105, {{"Next_Val1_=_TREG0", "105"}}},
        {110, {{"Next_Val1_=_TREG1", "107"}}},
        {112, {{"Next_Val1_=_TREG1[23:16]", "112"}}},
        {114, {{"Next_Val1_=_TREG1[7:0]", "104"}}},
        {129, {{"Next_Val1_=_MREG[7:0]", "129"}}},
        {131, {{"If_TREG0_<>_previous_Val1_then_Fail", "6"}}},
        {136, {{"If_TREG0_<=_previous_Val1_then_Fail", "11"}}},
        {153, {{"If_TREG3_<_previous_Val1_then_Fail", "10"}}},
        {154, {{"If_TREG3_<=_previous_Val1_then_Fail", "11"}}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.menuRow);
        list().deleteAllRows();
        fill(5);
        select(2);
        m().Offset_Label_No = 10;
        m().Temp_TICK_Time = 100;
        rig.fakes.clock.set(160);
        m().NEED_RELABEL = 1;

        choose(c.menuRow);

        const int added = int(c.rows.size());
        ASSERT_EQ(list().listCount(), 5 + added);
        for (int k = 0; k < added; ++k) {
            const QStringList label = added == 2 ? QStringList{QStringLiteral("10"), QStringLiteral("11")}
                                                 : QStringList{QString(), QString()};
            EXPECT_EQ(list().rowCells(3 + k), (QStringList{"*", "OFF", QLatin1String(c.rows[k].command), "XX",
                                                           QLatin1String(c.rows[k].code), "60", "", "", "",
                                                           label[k], playGroup, ""}));
        }
        EXPECT_EQ(commands().mid(3 + added), (QStringList{"row3", "row4"}));
        EXPECT_EQ(m().Selected_Line, 2 + added);
        EXPECT_EQ(m().Offset_Label_No, added == 2 ? 12 : 10);
        if (added == 2) {
            EXPECT_EQ(labels().cell(10, 0), "10");
            EXPECT_EQ(labels().cell(11, 0), "11");
            EXPECT_EQ(labels().cell(10, 2), "3");
            EXPECT_EQ(labels().cell(11, 2), "4");
        }
        EXPECT_EQ(m().Temp_TICK_Time, 100);
        EXPECT_EQ(m().NEED_RELABEL, 0);
        EXPECT_EQ(m().Checked_script, 1);
        EXPECT_EQ(menu().listIndex(), 0);
        EXPECT_EQ(rig.get<kit::PopupMenu>("PopupMenu75").listIndex(), 0);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    }
}

// The whole table against the menu the user sees: every command row has its entry, the command
// texts follow the captions, and the codes differ from the menu row exactly where the scripts
// already in use expect them to.
TEST_F(CommandMenu, TableCoversEveryMenuRow)
{
    const QString dash(34, QLatin1Char('-'));
    ASSERT_EQ(menu().listCount(), 157);
    std::map<int, QString> irregular;
    for (int row = 0; row < menu().listCount() + 1; ++row) {
        SCOPED_TRACE(row);
        const QString caption = menu().list(row);
        const CommandMenuItem* item = CommandMenuTable::find(row);
        const bool hasCommand = row != 0 && row < menu().listCount() && (caption != dash || row == 102);
        ASSERT_EQ(item != nullptr, hasCommand);
        if (!item)
            continue;
        EXPECT_EQ(item->menuRow, row);
        if (item->code && QString::fromLatin1(item->code) != QString::number(row))
            irregular[row] = QString::fromLatin1(item->code);
        const bool ruled =
            (row >= 6 && row <= 97) || row == 99 || row == 100 || row == 101 || (row >= 105 && row <= 154);
        if (ruled) {
            QString expected = caption;
            expected.replace(QLatin1String("Selected IREG"), QLatin1String("IREG"))
                .replace(QLatin1Char(' '), QLatin1Char('_'));
            EXPECT_EQ(QString::fromLatin1(item->command), expected);
        }
        EXPECT_EQ(item->closing != nullptr, item->action == CommandMenuItem::Action::Pair);
    }
    std::map<int, QString> expected = {{94, "93"},   {95, "94"},   {96, "95"},  {97, "96"},
                                       {102, "105"}, {110, "107"}, {114, "104"}};
    for (int n = 0; n < 4; ++n)
        for (int k = 1; k <= 6; ++k)
            expected[130 + 6 * n + k] = QString::number(5 + k);
    EXPECT_EQ(irregular, expected);
    EXPECT_EQ(CommandMenuTable::find(2)->action, CommandMenuItem::Action::Binary);
    EXPECT_EQ(CommandMenuTable::find(156)->action, CommandMenuItem::Action::Remove);
}

TEST_F(CommandMenu, InsertionPointsFollowTheRecordingRule)
{
    const struct
    {
        const char* name;
        int rows;
        int selected;
        int newRow;
    } cases[] = {
        {"empty list", 0, 0, 0},       {"first row", 3, 0, 1},        {"last row", 3, 2, 3},
        {"one past the end", 3, 3, 3}, {"far past the end", 3, 9, 3}, {"before the first row", 3, -4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list().deleteAllRows();
        fill(c.rows);
        m().Selected_Line = c.selected;
        // A row stays highlighted, so the menu has a selection to go by.
        list().setListIndex(c.rows > 0 ? 0 : -1);
        choose(4);
        ASSERT_EQ(list().listCount(), c.rows + 1);
        EXPECT_EQ(list().cell(c.newRow, script::record::Command), "CLR_Fail_count");
        EXPECT_EQ(m().Selected_Line, c.newRow);
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(CommandMenu, BlockAtTheEndAndBlockInsideBlock)
{
    fill(2);
    select(1);
    choose(76);
    EXPECT_EQ(commands(), (QStringList{"row0", "row1", "While_(Fail_count_=_0)", "End_While"}));
    EXPECT_EQ(m().Selected_Line, 3);

    // The opening row selected: the next block lands inside the first one.
    select(2);
    choose(99);
    EXPECT_EQ(commands(), (QStringList{"row0", "row1", "While_(Fail_count_=_0)", "If_True_then_Execute_Below",
                                       "End_If", "End_While"}));
    EXPECT_EQ(list().cell(3, script::record::LabelNo), "2");
    EXPECT_EQ(list().cell(4, script::record::LabelNo), "3");
    EXPECT_EQ(m().Offset_Label_No, 4);
    // The first pair's closing row moved: the relabelling followed it.
    EXPECT_EQ(labels().cell(1, 2), "5");
    EXPECT_EQ(m().Selected_Line, 4);
}

TEST_F(CommandMenu, RowsWithoutACommandInsertNothing)
{
    fill(3);
    for (int row : {0, 1, 3, 5, 12, 75, 83, 93, 98, 104, 130, 155, 157, -1}) {
        SCOPED_TRACE(row);
        menu().setListIndex(4, kit::Fire::Never); // another row shows, as after a guard message
        select(1);
        m().Offset_Label_No = 6;
        choose(row);
        EXPECT_EQ(commands(), (QStringList{"row0", "row1", "row2"}));
        EXPECT_EQ(m().Offset_Label_No, 6);
        EXPECT_EQ(m().NEED_RELABEL, 0);
        EXPECT_EQ(m().Selected_Line, 1) << "the selected line stays on the row the list shows";
        EXPECT_EQ(menu().listIndex(), 0);
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(CommandMenu, RelabelsEveryLabelledRowButBinaryRows)
{
    fill(9);
    setLabelled(3, "While_(Fail_count_=_0)", 0);
    setLabelled(7, "End_While", 1);
    list().setCell(5, script::record::Command, QStringLiteral("Execute_Binary_script"));
    list().setCell(5, script::record::LabelNo, QStringLiteral("2"));
    select(0);
    choose(4); // one row above both
    EXPECT_EQ(labels().cell(0, 2), "4");
    EXPECT_EQ(labels().cell(1, 2), "8");
    EXPECT_EQ(labels().cell(2, 2), "");
}

TEST_F(CommandMenu, NoSelectedRowShowsTheGuardMessage)
{
    fill(5);
    list().setListIndex(-1);
    m().Selected_Line = 7;
    choose(6);
    EXPECT_EQ(messages(), QStringList{selectOneRow});
    EXPECT_EQ(list().listCount(), 5);
    EXPECT_EQ(m().Selected_Line, 0);
    EXPECT_EQ(m().NEED_RELABEL, 1);
    EXPECT_EQ(m().Checked_script, 0);
    EXPECT_EQ(menu().listIndex(), 6);
}

// The insertion point joins the rows the user selected, and so does the new row, which the list then
// shows current.
TEST_F(CommandMenu, SelectedRowsStayAndTheInsertionPointJoinsThem)
{
    using Rows = std::vector<int>;
    const struct
    {
        const char* name;
        Rows highlighted;
        int selected;
        int newRow;
        Rows highlightedAfter;
    } cases[] = {
        {"insertion point among the selected rows", {0, 2}, 2, 3, {0, 2, 3}},
        {"insertion point not selected", {0, 4}, 2, 3, {0, 2, 3, 5}},
        {"several selected, insertion point past the end", {1, 3}, 5, 5, {1, 3, 5}},
        {"the last row", {4}, 4, 5, {4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list().deleteAllRows();
        fill(5);
        for (int row : c.highlighted)
            list().setSelected(row, true);
        m().Selected_Line = c.selected;
        choose(4);
        ASSERT_EQ(list().listCount(), 6);
        EXPECT_EQ(list().cell(c.newRow, script::record::Command), "CLR_Fail_count");
        EXPECT_EQ(m().Selected_Line, c.newRow);
        EXPECT_EQ(list().selectedRows(), c.highlightedAfter);
        EXPECT_EQ(list().listIndex(), c.newRow) << "the new row is the one the list shows current";
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(CommandMenu, AddsTheBinaryScriptLastClicked)
{
    binaries().deleteAllRows();
    binaries().addRow(QStringList{"0", "first.txt"});
    binaries().addRow(QStringList{"1", "second.txt"});
    fill(7);
    select(4);
    m().Selected_Line_script = 1;
    m().Offset_Label_No = 8;
    m().Temp_TICK_Time = 0;
    rig.fakes.clock.set(30);
    choose(2);
    choose(2);
    const QStringList expected{"*",          "OFF", "Execute_Binary_script",   "XX", "2", "30", "", "",
                               "second.txt", "1",   "BINARY_panel_and_Push_1", ""};
    EXPECT_EQ(list().rowCells(5), expected);
    EXPECT_EQ(list().rowCells(6), expected);
    EXPECT_EQ(list().cell(7, script::record::Command), "row5");
    EXPECT_EQ(m().Selected_Line, 6);
    EXPECT_EQ(m().Offset_Label_No, 8);
    // Its number names a Binary List row, never a label.
    EXPECT_EQ(labels().cell(1, 2), "");
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CommandMenu, RefusesWhatCannotBeInserted)
{
    const struct
    {
        const char* name;
        int menuRow;
        QStringList binaryNames; // rows of the Binary List
        int binaryRow;
        int nextLabel;
    } cases[] = {
        {"empty Binary List", 2, {}, 0, 0},
        {"Binary List row gone", 2, {"a.txt"}, 1, 0},
        {"negative Binary List row", 2, {"a.txt"}, -1, 0},
        {"Binary List row without a name", 2, {""}, 0, 0},
        {"pair past label 16383", 76, {"a.txt"}, 0, 16384},
        {"counter at the top", 103, {"a.txt"}, 0, 65534},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.fakes.dialogs.clear();
        list().deleteAllRows();
        fill(3);
        select(1);
        binaries().deleteAllRows();
        for (const QString& name : c.binaryNames)
            binaries().addRow(QStringList{"0", name});
        m().Selected_Line_script = c.binaryRow;
        m().Offset_Label_No = quint16(c.nextLabel);
        m().NEED_RELABEL = 0;
        m().Checked_script = 1;
        choose(c.menuRow);
        EXPECT_EQ(commands(), (QStringList{"row0", "row1", "row2"}));
        ASSERT_EQ(messages().size(), 1);
        EXPECT_FALSE(messages().first().isEmpty());
        EXPECT_NE(messages().first(), selectOneRow);
        EXPECT_EQ(m().Selected_Line, 1);
        EXPECT_EQ(m().Offset_Label_No, quint16(c.nextLabel));
        EXPECT_EQ(m().NEED_RELABEL, 0);
        EXPECT_EQ(m().Checked_script, 1);
        EXPECT_EQ(menu().listIndex(), 0);
    }
}

TEST_F(CommandMenu, LastPairTakesLabels16382And16383)
{
    fill(1);
    select(0);
    m().Offset_Label_No = 16382;
    choose(76);
    EXPECT_EQ(list().cell(1, script::record::LabelNo), "16382");
    EXPECT_EQ(list().cell(2, script::record::LabelNo), "16383");
    EXPECT_EQ(labels().cell(16383, 0), "16383");
    EXPECT_EQ(labels().cell(16383, 2), "2");
    EXPECT_EQ(m().Offset_Label_No, 16384);
    EXPECT_TRUE(messages().isEmpty());

    choose(76);
    EXPECT_EQ(list().listCount(), 3);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(labels().listCount(), 16384);
}

TEST_F(CommandMenu, NothingChangesWhilePlaying)
{
    fill(4);
    setLabelled(1, "While_(Fail_count_=_0)", 0);
    setLabelled(2, "End_While", 1);
    binaries().addRow(QStringList{"0", "a.txt"});
    m().Selected_Line_script = binaries().listCount() - 1;
    m().SET_PON = 1;
    for (int row : {4, 2, 76, 103, 156}) {
        SCOPED_TRACE(row);
        rig.fakes.dialogs.clear();
        select(1);
        const QStringList before = commands();
        choose(row);
        EXPECT_EQ(commands(), before);
        EXPECT_EQ(list().cell(1, script::record::LabelNo), "0");
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(m().Offset_Label_No, 0);
        EXPECT_EQ(m().Selected_Line, 1);
        EXPECT_EQ(menu().listIndex(), 0);
    }
}

TEST_F(CommandMenu, MenuIsSwitchedWithThePlay)
{
    EXPECT_TRUE(menu().enabled());
    script::edit::CommandInserter::enableMenu(rig.context(), false);
    EXPECT_FALSE(menu().enabled());
    script::edit::CommandInserter::enableMenu(rig.context(), true);
    EXPECT_TRUE(menu().enabled());
}

// Removal. Rows 0 to 5 with a loop in rows 1 and 3 (labels 4 and 5).
class CommandRemoval : public CommandMenu
{
protected:
    void SetUp() override
    {
        CommandMenu::SetUp();
        prepare();
    }
    // The label table as a relabelling leaves it.
    void prepare()
    {
        list().deleteAllRows();
        fill(6);
        setLabelled(1, "While_(Fail_count_=_0)", 4);
        setLabelled(3, "End_While", 5);
        for (int label = 0; label < 10; ++label)
            labels().setCell(label, 2, QString());
        script::edit::relabelRows(list(), labels());
        m().Offset_Label_No = 6;
        rig.fakes.dialogs.clear();
    }
    void removeAt(int row)
    {
        select(row);
        choose(156);
    }
};

TEST_F(CommandRemoval, RemovesABlockFromEitherEnd)
{
    const struct
    {
        int selected;
        int after; // the row that followed the removed one
    } cases[] = {{1, 1}, {3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        removeAt(c.selected);
        EXPECT_EQ(commands(), (QStringList{"row0", "row2", "row4", "row5"}));
        EXPECT_EQ(m().Selected_Line, c.after);
        EXPECT_EQ(list().listIndex(), c.after) << "the list shows the selected line";
        EXPECT_EQ(m().Offset_Label_No, 6);
        // The removed labels keep their entries.
        EXPECT_EQ(labels().cell(4, 2), "1");
        EXPECT_EQ(labels().cell(5, 2), "3");
        EXPECT_EQ(m().NEED_RELABEL, 0);
        EXPECT_EQ(menu().listIndex(), 0);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        prepare();
    }
}

TEST_F(CommandRemoval, RemovesASingleRowButNeverTheLastRow)
{
    const struct
    {
        const char* name;
        int cut; // rows taken off the end first
        int selected;
        QStringList after;
        int selectedAfter;
    } cases[] = {
        {"a single row", 0, 4, {"row0", "While_(Fail_count_=_0)", "row2", "End_While", "row5"}, 4},
        // Nothing removed: the selected line stays.
        {"the last row", 0, 5, {"row0", "While_(Fail_count_=_0)", "row2", "End_While", "row4", "row5"}, 5},
        {"a block whose closing row is the last row", 2, 3, {"row0", "While_(Fail_count_=_0)", "row2", "End_While"}, 3},
        {"the same block from its opening row", 2, 1, {"row0", "row2"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        for (int k = 0; k < c.cut; ++k)
            list().removeRow(list().listCount() - 1);
        removeAt(c.selected);
        EXPECT_EQ(commands(), c.after);
        EXPECT_EQ(m().Selected_Line, c.selectedAfter);
        EXPECT_EQ(list().listIndex(), c.selectedAfter) << "the list shows the selected line";
        EXPECT_EQ(m().NEED_RELABEL, 0);
        EXPECT_EQ(menu().listIndex(), 0);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    }
}

TEST_F(CommandRemoval, FindsThePartnerAfterRowsWereMoved)
{
    // Rows dragged since the last relabelling: the label table still names the old rows.
    list().moveRow(3, 6); // End_While to the end
    m().NEED_RELABEL = 1;
    ASSERT_EQ(commands(),
              (QStringList{"row0", "While_(Fail_count_=_0)", "row2", "row4", "row5", "End_While"}));
    removeAt(1);
    EXPECT_EQ(commands(), (QStringList{"row0", "row2", "row4", "row5"}));
}

TEST_F(CommandRemoval, RemovesTheSelectedRowAloneWhenItsPartnerIsGone)
{
    const struct
    {
        const char* name;
        void (*spoil)(kit::Listbox& list);
    } cases[] = {
        {"partner row removed", [](kit::Listbox& list) { list.removeRow(3); }},
        {"partner row relabelled",
         [](kit::Listbox& list) { list.setCell(3, script::record::LabelNo, QStringLiteral("9")); }},
        {"partner label cleared", [](kit::Listbox& list) { list.setCell(3, script::record::LabelNo, QString()); }},
        {"partner now a binary row",
         [](kit::Listbox& list) {
             list.setCell(3, script::record::Command, QStringLiteral("Execute_Binary_script"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        c.spoil(list());
        const int rows = list().listCount();
        removeAt(1);
        EXPECT_EQ(list().listCount(), rows - 1);
        EXPECT_EQ(list().cell(0, script::record::Command), "row0");
        EXPECT_EQ(list().cell(1, script::record::Command), "row2");
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(CommandRemoval, BinaryRowGoesAlone)
{
    // Its "2" is a Binary List No.; label-table rows 2 and 3 name the loop's rows.
    list().setCell(4, script::record::Command, QStringLiteral("Execute_Binary_script"));
    list().setCell(4, script::record::LabelNo, QStringLiteral("2"));
    labels().setCell(3, 2, QStringLiteral("1"));
    labels().setCell(2, 2, QStringLiteral("3"));
    removeAt(4);
    EXPECT_EQ(commands(), (QStringList{"row0", "While_(Fail_count_=_0)", "row2", "End_While", "row5"}));
}

TEST_F(CommandRemoval, NothingToRemove)
{
    const int rows = list().listCount();
    m().Selected_Line = rows; // past the end, another row highlighted
    list().setListIndex(0);
    choose(156);
    EXPECT_EQ(list().listCount(), rows);
    EXPECT_EQ(m().Selected_Line, rows) << "nothing removed, nothing moved";
    EXPECT_TRUE(messages().isEmpty());

    list().deleteAllRows();
    m().Selected_Line = 0;
    choose(156);
    EXPECT_EQ(list().listCount(), 0);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(menu().listIndex(), 0);
}

TEST_F(CommandRemoval, RemovedLabelsAreNotGivenOutAgain)
{
    removeAt(1);
    select(0);
    choose(76);
    EXPECT_EQ(list().cell(1, script::record::LabelNo), "6");
    EXPECT_EQ(list().cell(2, script::record::LabelNo), "7");
    EXPECT_EQ(m().Offset_Label_No, 8);
}

TEST(CommandInserterRows, PairsAndPartners)
{
    EXPECT_EQ(CommandInserterRows::partnerLabel(0), 1);
    EXPECT_EQ(CommandInserterRows::partnerLabel(1), 0);
    EXPECT_EQ(CommandInserterRows::partnerLabel(16382), 16383);
    EXPECT_TRUE(CommandInserterRows::pairFits(16382, 16384));
    EXPECT_FALSE(CommandInserterRows::pairFits(16383, 16384));
    EXPECT_FALSE(CommandInserterRows::pairFits(16384, 16384));
    EXPECT_FALSE(CommandInserterRows::pairFits(0, 1)); // the table not filled yet
    EXPECT_FALSE(CommandInserterRows::pairFits(-2, 16384));
}
