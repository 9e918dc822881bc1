#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/SegmentedControl.h"
#include "script/play/PlayControls.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>

#include <vector>

using script::record::Recorder;

TEST(RecorderRule, InsertionPointStaysInsideTheList)
{
    struct Case
    {
        int count;
        int selected;
        int at;
    };
    const Case cases[] = {
        {0, 0, 0},  {0, 7, 0},   // empty list: row 0
        {5, 4, 5},               // last row selected: appended
        {5, 1, 2},  {5, 0, 1},   // middle: after the selected row
        {5, 5, 5},  {5, 40, 5},  // a selection left past the end appends
        {5, -3, 0}, {5, -1, 0},  // ... and one before the start goes to the top
    };
    for (const Case& c : cases)
        EXPECT_EQ(Recorder::insertionPoint(c.count, c.selected), c.at) << c.count << " rows, selected " << c.selected;
}

class RecorderTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }
    kit::Listbox& list() { return rig.get<kit::Listbox>("Listbox1"); }
    void rows(int n)
    {
        for (int i = 0; i < n; ++i)
            list().addRow(QStringLiteral("r%1").arg(i));
    }
    QStringList commands()
    {
        QStringList out;
        for (int r = 0; r < list().listCount(); ++r)
            out << list().cell(r, script::record::Command);
        return out;
    }
    testsupport::AppRig rig;
};

TEST_F(RecorderTest, EmptyListGetsRowZeroWithEveryCellOfTheRule)
{
    rig.m().Temp_TICK_Time = 40;
    rig.fakes.clock.set(165);
    const int r = Recorder::record(rig.context(), {QStringLiteral("IREG_00_data_set"), QStringLiteral("5A"),
                                                   QStringLiteral("REG_panel_and_Push_2"), QStringLiteral("XX"),
                                                   QStringLiteral("8")});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(rig.m().Selected_Line, 0);
    EXPECT_EQ(list().listIndex(), 0);
    const QStringList expected = {"*", "OFF", "IREG_00_data_set", "XX", "5A", "125", "", "", "", "", "REG_panel_and_Push_2", "8"};
    for (int col = 0; col < expected.size(); ++col)
        EXPECT_EQ(list().cell(0, col), expected.at(col)) << "column " << col;
    // The rule itself takes no tick mark.
    EXPECT_EQ(rig.m().Temp_TICK_Time, 40);
}

TEST_F(RecorderTest, InsertsAfterTheSelectedRowAndMovesTheSelection)
{
    using Rows = std::vector<int>;
    struct Case
    {
        int selected;
        Rows highlighted; // what the user selected in the list before
        int expectedRow;
        Rows highlightedAfter; // the new row joins them; rows below it move down
    };
    const Case cases[] = {
        {4, {4}, 5, {4, 5}},
        {1, {1, 3}, 2, {1, 2, 4}},
        {1, {0, 2, 4}, 2, {0, 2, 3, 5}},
        {9, {0}, 5, {0, 5}},
        {-2, {}, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        list().deleteAllRows();
        rows(5);
        for (int row : c.highlighted)
            list().setSelected(row, true);
        rig.m().Selected_Line = c.selected;
        EXPECT_EQ(Recorder::record(rig.context(), {QStringLiteral("A"), QString(), QStringLiteral("G")}), c.expectedRow);
        EXPECT_EQ(rig.m().Selected_Line, c.expectedRow);
        EXPECT_EQ(list().listCount(), 6);
        EXPECT_EQ(list().cell(c.expectedRow, script::record::Command), QStringLiteral("A"));
        EXPECT_EQ(list().selectedRows(), c.highlightedAfter);
    }
    // Middle row: the rows below move down and a second action follows the first.
    list().deleteAllRows();
    rows(5);
    rig.m().Selected_Line = 1;
    Recorder::record(rig.context(), {QStringLiteral("A"), QString(), QStringLiteral("G")});
    Recorder::record(rig.context(), {QStringLiteral("B"), QString(), QStringLiteral("G")});
    EXPECT_EQ(commands(), (QStringList{"", "", "A", "B", "", "", ""}));
    EXPECT_EQ(list().cell(4, script::record::ExeNo), QStringLiteral("r2"));
    EXPECT_EQ(rig.m().Selected_Line, 3);
}

// In a script framed by Start_of_script and an End_of_script that closes its label pair, a row
// never goes after the End_of_script, whatever the selected line; the play then finds the script
// framed as the recorder did and wraps no second pair around it. Any other list appends as before.
TEST_F(RecorderTest, InAFramedScriptNoRowGoesAfterItsEnd)
{
    struct Case
    {
        const char* name;
        QStringList commands;
        QStringList labels; // their label numbers
        int selected;
        int expectedRow;
        bool framed;
    };
    const QStringList pair = {"Start_of_script", "r", "r", "End_of_script"};
    const QStringList labels = {"0", "", "", "1"};
    const Case cases[] = {
        {"past the rows, as a relabelling leaves it", pair, labels, 4, 3, true},
        {"far past the rows", pair, labels, 40, 3, true},
        {"on the End_of_script row", pair, labels, 3, 3, true},
        {"on a row inside", pair, labels, 1, 2, true},
        {"in another letter case",
         {"start_of_script", "r", "r", "END_OF_SCRIPT"},
         {"6", "", "", "7"},
         4,
         3,
         true},
        {"an end row of another pair", pair, {"0", "", "", "3"}, 4, 4, false},
        {"no start row", {"r", "r", "r", "End_of_script"}, labels, 4, 4, false},
        {"a row after the end row",
         {"Start_of_script", "r", "End_of_script", "r"},
         {"0", "", "1", ""},
         4,
         4,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list().deleteAllRows();
        for (int r = 0; r < c.commands.size(); ++r) {
            QStringList cells(12);
            cells[script::record::Command] = c.commands.at(r);
            cells[script::record::LabelNo] = c.labels.at(r);
            list().addRow(cells);
        }
        rig.m().Selected_Line = c.selected;
        EXPECT_EQ(Recorder::record(rig.context(), {QStringLiteral("A"), QString(), QStringLiteral("G")}),
                  c.expectedRow);
        EXPECT_EQ(rig.m().Selected_Line, c.expectedRow);
        EXPECT_EQ(list().cell(c.expectedRow, script::record::Command), QStringLiteral("A"));

        rig.m().NEED_RELABEL = 1;
        rig.get<kit::SegmentedControl>("SegmentedControl1").click(script::play::PlayControls::Stop);
        EXPECT_EQ(list().listCount(), c.framed ? 5 : 7) << "a second pair only around an unframed list";
    }
}

TEST_F(RecorderTest, TicksCountFromTheLastMarkAndMayBeLeftEmpty)
{
    rig.fakes.clock.set(1000);
    Recorder::tickMark(rig.context());
    rig.fakes.clock.set(1125);
    Recorder::record(rig.context(), {QStringLiteral("A"), QString(), QStringLiteral("G")}); // no mark after it
    rig.fakes.clock.set(1200);
    Recorder::record(rig.context(), {QStringLiteral("B"), QString(), QStringLiteral("G")});
    Recorder::tickMark(rig.context());
    rig.fakes.clock.set(1210);
    script::record::RecordedRow slaveBox{QStringLiteral("Slave_0_select_on"), QString(), QStringLiteral("MCU_panel_and_Push_1")};
    slaveBox.ticks = false;
    Recorder::record(rig.context(), slaveBox);
    EXPECT_EQ(list().cell(0, script::record::Ticks), QStringLiteral("125"));
    EXPECT_EQ(list().cell(1, script::record::Ticks), QStringLiteral("200"));
    EXPECT_EQ(list().cell(2, script::record::Ticks), QString());
    EXPECT_EQ(list().cell(2, script::record::BitWidth), QString());
}

TEST_F(RecorderTest, RecordingControlSwitchesOnAndOffWithTheElapsedTime)
{
    auto& rec = rig.get<kit::SegmentedControl>("SegmentedControl3");
    auto& play = rig.get<kit::SegmentedControl>("SegmentedControl1");
    auto& load = rig.get<kit::PushButton>("PushButton17");

    rig.fakes.clock.set(600);
    rec.click(0);
    EXPECT_EQ(rig.m().RECORD_AUTO_PLAY, 1);
    EXPECT_EQ(rig.m().t_start, 600);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 600);
    EXPECT_FALSE(play.enabled());
    EXPECT_FALSE(load.enabled());

    rig.fakes.clock.set(600 + 4530);
    rec.click(1);
    EXPECT_EQ(rig.fakes.dialogs.lastMessage(),
              QStringLiteral("経過時間は、75.5秒です。") + QChar(13) + QStringLiteral("作業、お疲れさまでした。"));
    EXPECT_EQ(rig.m().RECORD_AUTO_PLAY, 0);
    EXPECT_EQ(rig.m().NEED_RELABEL, 1);
    EXPECT_TRUE(play.enabled());
    EXPECT_TRUE(load.enabled());

    // Off while off: no message, but the script is marked for relabelling all the same.
    rig.m().NEED_RELABEL = 0;
    rec.click(1);
    EXPECT_EQ(rig.fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(rig.m().NEED_RELABEL, 1);
}

// The message shows the seconds as a read-out does, in six digits; the row keeps every tick.
TEST_F(RecorderTest, ALongRecordingShowsItsSecondsShortAndItsRowsEveryTick)
{
    auto& rec = rig.get<kit::SegmentedControl>("SegmentedControl3");
    rig.fakes.clock.set(600);
    rec.click(0);
    rig.fakes.clock.set(600 + 1234567);
    Recorder::record(rig.context(), {QStringLiteral("A"), QString(), QStringLiteral("G")});
    rec.click(1);
    EXPECT_EQ(rig.fakes.dialogs.lastMessage(), QStringLiteral("経過時間は、20576.1秒です。") + QChar(13) +
                                                   QStringLiteral("作業、お疲れさまでした。"));
    EXPECT_EQ(list().cell(0, script::record::Ticks), QStringLiteral("1234567"));
}
