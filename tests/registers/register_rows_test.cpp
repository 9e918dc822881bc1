#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/HexByteEntry.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"
#include "support/RecordedRows.h"

#include <gtest/gtest.h>

namespace {

const QString Return = QString(QChar(13));
const QString Tab = QString(QChar(9));
const QString Group = QStringLiteral("REG_panel_and_Push_2");

// The "REGs" tab's rows as the user sees them, written out name by name so that the program's own
// row table is checked, not trusted.
struct RowCase
{
    int row;
    const char* field;
    const char* box;
    const char* hex;
    int shared::Module1::*flag;
    const char* typed;
    const char* kept; // the field and the recorded Val1 after Return
};

using M = shared::Module1;
const RowCase Rows[] = {
    {0x00, "TextField9", "CheckBox15", "00", &M::IREG_selected_00, "5A", "5A"},
    {0x01, "TextField10", "CheckBox16", "01", &M::IREG_selected_01, "7", "07"},
    {0x02, "TextField11", "CheckBox17", "02", &M::IREG_selected_02, "ff", "ff"},
    {0x03, "TextField12", "CheckBox18", "03", &M::IREG_selected_03, "A", "0A"},
    {0x04, "TextField13", "CheckBox19", "04", &M::IREG_selected_04, "00", "00"},
    {0x05, "TextField14", "CheckBox20", "05", &M::IREG_selected_05, "5", "05"},
    {0x06, "TextField15", "CheckBox21", "06", &M::IREG_selected_06, "c3", "c3"},
    {0x07, "TextField16", "CheckBox22", "07", &M::IREG_selected_07, "FF", "FF"},
    {0x08, "TextField17", "CheckBox23", "08", &M::IREG_selected_08, "1", "01"},
    {0x09, "TextField18", "CheckBox24", "09", &M::IREG_selected_09, "9E", "9E"},
    {0x0A, "TextField19", "CheckBox25", "0A", &M::IREG_selected_0A, "b", "0b"},
    {0x0B, "TextField20", "CheckBox26", "0B", &M::IREG_selected_0B, "Bd", "Bd"},
    {0x0C, "TextField21", "CheckBox27", "0C", &M::IREG_selected_0C, "10", "10"},
    {0x0D, "TextField22", "CheckBox28", "0D", &M::IREG_selected_0D, "e", "0e"},
    {0x0E, "TextField23", "CheckBox29", "0E", &M::IREG_selected_0E, "80", "80"},
    {0x0F, "TextField24", "CheckBox30", "0F", &M::IREG_selected_0F, "0F", "0F"},
    {0x10, "TextField25", "CheckBox31", "10", &M::IREG_selected_10, "5A", "5A"},
    {0x11, "TextField26", "CheckBox32", "11", &M::IREG_selected_11, "3", "03"},
    {0x12, "TextField27", "CheckBox33", "12", &M::IREG_selected_12, "a0", "a0"},
    {0x13, "TextField28", "CheckBox34", "13", &M::IREG_selected_13, "D", "0D"},
    {0x14, "TextField29", "CheckBox35", "14", &M::IREG_selected_14, "44", "44"},
    {0x15, "TextField30", "CheckBox36", "15", &M::IREG_selected_15, "f", "0f"},
    {0x16, "TextField31", "CheckBox37", "16", &M::IREG_selected_16, "7E", "7E"},
    {0x17, "TextField32", "CheckBox38", "17", &M::IREG_selected_17, "0", "00"},
    {0x18, "TextField33", "CheckBox39", "18", &M::IREG_selected_18, "5", "05"},
    {0x19, "TextField34", "CheckBox40", "19", &M::IREG_selected_19, "7", "07"},
    {0x1A, "TextField35", "CheckBox41", "1A", &M::IREG_selected_1A, "A5", "A5"},
    {0x1B, "TextField36", "CheckBox42", "1B", &M::IREG_selected_1B, "0a", "0a"},
    {0x1C, "TextField37", "CheckBox43", "1C", &M::IREG_selected_1C, "C", "0C"},
    {0x1D, "TextField38", "CheckBox44", "1D", &M::IREG_selected_1D, "dE", "dE"},
    {0x1E, "TextField39", "CheckBox45", "1E", &M::IREG_selected_1E, "99", "99"},
    {0x1F, "TextField40", "CheckBox46", "1F", &M::IREG_selected_1F, "2", "02"},
};

// A script row as the register rows record it.
QStringList scriptRow(const QString& command, const QString& val1, const QString& ticks,
                      const QString& bitWidth)
{
    return testsupport::recordedRow(command, val1, ticks, Group, bitWidth);
}

class RegisterRowsTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::CheckBox& box(const char* name) { return rig.get<kit::CheckBox>(name); }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    QString count() { return rig.get<kit::Label>("Label50").text(); }
    QStringList row(int r) { return script().rowCells(r).mid(0, 12); }

    void addScriptRows(int n) { rig.addScriptRows(n); }

    testsupport::AppRig rig;
};

} // namespace

TEST_F(RegisterRowsTest, EveryRowSelectsEnablesCountsAndRecordsUnderItsOwnNames)
{
    rig.recordOn();
    int line = 0;
    for (const RowCase& r : Rows) {
        SCOPED_TRACE(r.box);
        ASSERT_FALSE(field(r.field).enabled());
        rig.fakes.clock.advance(3);
        box(r.box).setValue(true);
        EXPECT_TRUE(field(r.field).enabled());
        EXPECT_EQ(rig.m().*r.flag, 1);
        EXPECT_EQ(rig.m().IREG_CHECK_COUNT, r.row + 1);
        EXPECT_EQ(count(), QString::number(r.row + 1));
        EXPECT_EQ(row(line), scriptRow(QStringLiteral("IREG_%1_access_on").arg(QLatin1String(r.hex)),
                                       QString(), QStringLiteral("3"), QString()));

        rig.fakes.clock.advance(7);
        EXPECT_FALSE(rig.enter(r.field, QLatin1String(r.typed)));
        EXPECT_EQ(field(r.field).text(), QLatin1String(r.kept));
        EXPECT_EQ(row(line + 1), scriptRow(QStringLiteral("IREG_%1_data_set").arg(QLatin1String(r.hex)),
                                           QLatin1String(r.kept), QStringLiteral("7"), QStringLiteral("8")));
        EXPECT_EQ(rig.m().Selected_Line, line + 1);
        EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));
        line += 2;
    }
    EXPECT_EQ(script().listCount(), 64);
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());

    // Every box cleared in turn takes its own row off the count and locks its own field.
    for (const RowCase& r : Rows) {
        SCOPED_TRACE(r.box);
        box(r.box).setValue(false);
        EXPECT_FALSE(field(r.field).enabled());
        EXPECT_EQ(rig.m().*r.flag, 0);
        EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 31 - r.row);
        EXPECT_EQ(script().cell(script().listCount() - 1, script::record::Command),
                  QStringLiteral("IREG_%1_access_off").arg(QLatin1String(r.hex)));
    }
    EXPECT_EQ(count(), QStringLiteral("0"));
}

TEST_F(RegisterRowsTest, RefusedEntriesShowOneMessageAndKeepTheirText)
{
    const struct
    {
        const char* typed;
        const char* left;
    } refused[] = {{"", "0"},    {"G", "0G"},  {"123", "123"}, {"1Z3", "1Z3"}, {"XYZ", "XYZ"},
                   {"1G", "1G"}, {" 5", " 5"}, {"5 ", "5 "},   {"0x", "0x"}};
    rig.recordOn();
    box("CheckBox39").setValue(true);
    rig.fakes.clock.set(500);
    const double mark = rig.m().Temp_TICK_Time;
    const int rows = script().listCount();
    for (const auto& c : refused) {
        for (const QString& key : {Return, Tab}) {
            SCOPED_TRACE(std::string(c.typed) + (key == Tab ? " Tab" : " Return"));
            rig.fakes.dialogs.clear();
            EXPECT_FALSE(rig.enter("TextField33", QString::fromUtf8(c.typed), key)); // the key is never consumed
            EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{registers::HexByteEntry::rejectedMessage()});
            EXPECT_EQ(field("TextField33").text(), QString::fromUtf8(c.left));
        }
    }
    EXPECT_EQ(registers::HexByteEntry::rejectedMessage(),
              QStringLiteral("入力した数値に誤りがあります。再度確認して下さい。"));
    EXPECT_EQ(script().listCount(), rows);
    EXPECT_EQ(rig.m().Temp_TICK_Time, mark);
}

TEST_F(RegisterRowsTest, OnlyReturnAndTabEndAnEntry)
{
    rig.recordOn();
    box("CheckBox15").setValue(true);
    rig.fakes.clock.set(100);
    const double mark = rig.m().Temp_TICK_Time;
    field("TextField9").setText(QStringLiteral("G"));
    for (const int code : {55, 8, 10, 3, 28, 31, 27}) { // '7', Backspace, LF, ETX, arrows, Escape
        EXPECT_FALSE(field("TextField9").typeKey(QString(QChar(code)))) << code;
    }
    // The digit went into the field as usual; nothing was checked, padded or recorded.
    EXPECT_EQ(field("TextField9").text(), QStringLiteral("G7"));
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(script().listCount(), 1);
    EXPECT_EQ(rig.m().Temp_TICK_Time, mark);
}

TEST_F(RegisterRowsTest, AnEntryWithRecordingOffRecordsNothingButRestartsTheInterval)
{
    box("CheckBox31").setValue(true);
    rig.fakes.clock.set(250);
    EXPECT_FALSE(rig.enter("TextField25", QStringLiteral("5A"), Tab));
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 250.0);
    EXPECT_EQ(rig.m().Selected_Line, 0);

    // Recording switched on later: the next row counts from the later of the two marks.
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.fakes.clock.set(325);
    rig.enter("TextField25", QStringLiteral("5B"));
    EXPECT_EQ(script().cell(0, script::record::Ticks), QStringLiteral("75"));
}

TEST_F(RegisterRowsTest, RowsGoInDirectlyBelowTheInsertionPoint)
{
    struct Case
    {
        int rows;
        int selected;
        int expectRow;
    };
    const Case cases[] = {
        {0, 0, 0},  // empty list
        {5, 4, 5},  // last row: appended
        {5, 1, 2},  // middle: inserted below it
        {5, -1, 0}, // no current row: at the top
        {5, 9, 5},  // past the end (left by a relabel pass): appended, never outside the list
        {10, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, selected " << c.selected);
        script().deleteAllRows();
        addScriptRows(c.rows);
        rig.recordOn();
        rig.m().Selected_Line = c.selected;
        box("CheckBox41").setValue(true);
        EXPECT_EQ(rig.m().Selected_Line, c.expectRow);
        EXPECT_EQ(script().listCount(), c.rows + 1);
        EXPECT_EQ(script().cell(c.expectRow, script::record::Command), QStringLiteral("IREG_1A_access_on"));
        EXPECT_TRUE(script().selected(c.expectRow));
        rig.enter("TextField35", QStringLiteral("7"));
        EXPECT_EQ(rig.m().Selected_Line, c.expectRow + 1);
        EXPECT_EQ(script().cell(c.expectRow + 1, script::record::Command), QStringLiteral("IREG_1A_data_set"));
        EXPECT_EQ(script().cell(c.expectRow + 1, script::record::Val1), QStringLiteral("07"));
        // The rows that were below the insertion point moved down past both new rows.
        if (c.expectRow < c.rows) {
            EXPECT_EQ(script().cell(c.expectRow + 2, script::record::ExeNo),
                      QStringLiteral("row%1").arg(c.expectRow));
        }
        box("CheckBox41").setValue(false);
    }
}

TEST_F(RegisterRowsTest, TheSameValueConfirmedTwiceIsRecordedTwiceCountingFromTheFirst)
{
    rig.recordOn();
    box("CheckBox44").setValue(true);
    rig.fakes.clock.advance(20);
    rig.enter("TextField38", QStringLiteral("3c"));
    rig.fakes.clock.advance(75);
    rig.enter("TextField38", QStringLiteral("G")); // refused: the interval goes on
    rig.enter("TextField38", QStringLiteral("3c"), Tab);
    ASSERT_EQ(script().listCount(), 3);
    EXPECT_EQ(row(1), scriptRow(QStringLiteral("IREG_1D_data_set"), QStringLiteral("3c"),
                                QStringLiteral("20"), QStringLiteral("8")));
    EXPECT_EQ(row(2), scriptRow(QStringLiteral("IREG_1D_data_set"), QStringLiteral("3c"),
                                QStringLiteral("75"), QStringLiteral("8")));
}

TEST_F(RegisterRowsTest, ATextSetByProgramIsNeitherCheckedNorRecorded)
{
    rig.recordOn();
    box("CheckBox15").setValue(true);
    field("TextField9").setText(QStringLiteral("Z"));
    EXPECT_EQ(field("TextField9").text(), QStringLiteral("Z"));
    EXPECT_EQ(script().listCount(), 1);
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
}

TEST_F(RegisterRowsTest, CountFollowsTheFlagsWhateverTheSequence)
{
    struct Step
    {
        const char* box;
        bool value;
        kit::Fire fire;
        int count;
    };
    using kit::Fire;
    const Step steps[] = {
        {"CheckBox17", true, Fire::IfChanged, 1}, // row 0x02
        {"CheckBox27", true, Fire::IfChanged, 2}, // row 0x0C
        {"CheckBox31", true, Fire::IfChanged, 3}, // row 0x10: one count for all 32 rows
        {"CheckBox31", false, Fire::IfChanged, 2},
        {"CheckBox31", false, Fire::Always, 2}, // cleared again: not counted, no drift
        {"CheckBox31", false, Fire::Always, 2},
        {"CheckBox17", true, Fire::Always, 2}, // set again: already counted
        {"CheckBox46", true, Fire::IfChanged, 3},
        {"CheckBox15", false, Fire::Always, 3}, // a box that was never set
        {"CheckBox17", false, Fire::IfChanged, 2},
        {"CheckBox27", false, Fire::IfChanged, 1},
        {"CheckBox46", false, Fire::IfChanged, 0},
        {"CheckBox46", false, Fire::Always, 0}, // floor
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.box << " " << s.value);
        box(s.box).setValue(s.value, s.fire);
        EXPECT_EQ(rig.m().IREG_CHECK_COUNT, s.count);
        EXPECT_EQ(count(), QString::number(s.count));
    }
    EXPECT_EQ(rig.m().IREG_selected_02, 0);
    EXPECT_EQ(rig.m().IREG_selected_0C, 0);
    EXPECT_EQ(rig.m().IREG_selected_10, 0);
    EXPECT_EQ(rig.m().IREG_selected_1F, 0);
}

TEST_F(RegisterRowsTest, AllSixteenUpperBoxesThenOneMoreCountSeventeen)
{
    for (const RowCase& r : Rows)
        if (r.row >= 0x10)
            box(r.box).setValue(true);
    EXPECT_EQ(count(), QStringLiteral("16"));
    box("CheckBox15").setValue(true);
    EXPECT_EQ(count(), QStringLiteral("17"));
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 17);
}

TEST_F(RegisterRowsTest, EveryRunRestartsTheIntervalAndTheFieldFollowsTheBox)
{
    // Recording off: no row, but the mark moves and the field follows the box.
    rig.fakes.clock.set(42);
    box("CheckBox33").setValue(true);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 42.0);
    EXPECT_TRUE(field("TextField27").enabled());
    for (const RowCase& r : Rows) {
        if (r.row != 0x12) {
            EXPECT_FALSE(field(r.field).enabled()) << r.field;
        }
    }
    EXPECT_EQ(script().listCount(), 0);

    rig.fakes.clock.set(90);
    box("CheckBox33").setValue(true, kit::Fire::Always);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 90.0);
    EXPECT_TRUE(field("TextField27").enabled());

    field("TextField27").setText(QStringLiteral("zz"));
    box("CheckBox33").setValue(false);
    EXPECT_FALSE(field("TextField27").enabled());
    EXPECT_EQ(field("TextField27").text(), QStringLiteral("zz")); // only the enabled state is the box's
}

TEST_F(RegisterRowsTest, ASetAgainWhileRecordingRecordsAnotherOnRow)
{
    rig.recordOn();
    box("CheckBox41").setValue(true);
    box("CheckBox41").setValue(true, kit::Fire::Always);
    box("CheckBox41").setValue(false);
    ASSERT_EQ(script().listCount(), 3);
    EXPECT_EQ(script().cell(0, script::record::Command), QStringLiteral("IREG_1A_access_on"));
    EXPECT_EQ(script().cell(1, script::record::Command), QStringLiteral("IREG_1A_access_on"));
    EXPECT_EQ(script().cell(2, script::record::Command), QStringLiteral("IREG_1A_access_off"));
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 0);
}

TEST_F(RegisterRowsTest, ADisabledBoxCountsButRecordsNothing)
{
    rig.recordOn();
    box("CheckBox20").setEnabled(false);
    box("CheckBox20").setValue(true);
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 1);
    EXPECT_TRUE(field("TextField14").enabled());
}

TEST_F(RegisterRowsTest, ClrCheckWhileRecordingAddsAnOffRowPerBoxThatWasSet)
{
    rig.recordOn();
    script().addRow(QStringList{QStringLiteral("earlier row")});
    box("CheckBox15").setValue(true);
    box("CheckBox26").setValue(true);
    rig.m().Selected_Line = 0;
    rig.get<kit::PushButton>("PushButton10").push();
    // Below the button's own row: one "off" row per box that really changed, in row order.
    ASSERT_EQ(script().listCount(), 6);
    EXPECT_EQ(script().cell(2, script::record::Command), QStringLiteral("IREG_00_access_off"));
    EXPECT_EQ(script().cell(3, script::record::Command), QStringLiteral("IREG_0B_access_off"));
    EXPECT_EQ(script().cell(4, script::record::Command), QStringLiteral("IREG_00_access_on"));
    EXPECT_EQ(rig.m().Selected_Line, 3);
    EXPECT_EQ(count(), QStringLiteral("0"));
    for (const RowCase& r : Rows) {
        EXPECT_FALSE(field(r.field).enabled()) << r.field;
        EXPECT_EQ(rig.m().*r.flag, 0) << r.box;
    }
    box("CheckBox30").setValue(true);
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 1);
    EXPECT_EQ(count(), QStringLiteral("1"));
}

TEST_F(RegisterRowsTest, ClrCheckButtonClearsEveryBoxThroughItsHandler)
{
    auto& clr = rig.get<kit::PushButton>("PushButton10");
    for (const RowCase& r : Rows)
        if (r.row % 3 == 0)
            box(r.box).setValue(true);
    ASSERT_EQ(rig.m().IREG_CHECK_COUNT, 11);
    clr.push();
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 0);
    EXPECT_EQ(count(), QStringLiteral("0"));
    for (const RowCase& r : Rows) {
        EXPECT_FALSE(box(r.box).value()) << r.box;
        EXPECT_FALSE(field(r.field).enabled()) << r.field;
        EXPECT_EQ(rig.m().*r.flag, 0) << r.box;
    }
    box("CheckBox40").setValue(true);
    box("CheckBox15").setValue(true);
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 2);
    EXPECT_EQ(count(), QStringLiteral("2"));
}
