// "Play No Push" in the whole program: pushed with the rows, the label table and Module1 as the
// executor leaves them, and plays through the executor and the simulated board.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/HexByteEntry.h"
#include "script/PlayRig.h"
#include "script/interpreter/InterpreterTexts.h"
#include "script/play/PlayControls.h"
#include "script/play/PlayTexts.h"
#include "script/record/Recorder.h"
#include "transport/Request.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }
// Two digits at least, upper case: 10 gives "0A". The argument has to stay within 0 to 255, as a
// larger number comes out with three digits and no longer fits a byte field.
QString hex2(int n) { return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper(); }

// Command group that add() gives a row when the test names none.
const QString Play = QStringLiteral("PLAY_panel_and_Push_0");
// Goes into the Result cell of a Start_of_script or End_of_script row. On the first it keeps the
// panels from being reset, on the second it keeps the saved panels from being brought back.
const QString Keep = QStringLiteral("Inherit_REG's_Values");
// Colour of the fail count label once a failure is counted; the tests compare the unmarked state
// with 0.
constexpr unsigned Red = 0xFF0000;

// TREG0-TREG3 and MREG: width choice, decimal field, byte fields [31:24]..[7:0].
struct RegisterNames
{
    // Null for MREG, which has no width choice, so code that walks the registers has to test it
    // before asking for the popup.
    const char* width;
    const char* decimal;
    const char* bytes[4];
};
// Indexed by register number, 0 to 3 for TREG0 to TREG3 and 4 for MREG. The control numbers follow
// no regular step (TextField168 is followed by TextField77), so they are listed here and not
// computed.
const RegisterNames Registers[5] = {
    {"PopupMenu69", "TextField199", {"TextField162", "TextField163", "TextField164", "TextField165"}},
    {"PopupMenu70", "TextField200", {"TextField166", "TextField167", "TextField168", "TextField77"}},
    {"PopupMenu71", "TextField201", {"TextField183", "TextField184", "TextField185", "TextField186"}},
    {"PopupMenu72", "TextField202", {"TextField187", "TextField198", "TextField169", "TextField78"}},
    {nullptr, "TextField214", {"TextField210", "TextField211", "TextField212", "TextField213"}},
};

// A template because the two fixtures use different rigs, AppRig for single pushes and PlayRig for
// whole plays. A rig has to offer get(), form() and m(). The struct holds a reference, so the rig
// must outlive it.
template <class Rig> struct Window
{
    Rig& rig;

    kit::Listbox& script() { return rig.template get<kit::Listbox>("Listbox1"); }
    kit::Listbox& labels() { return rig.template get<kit::Listbox>("Listbox5"); }
    kit::TextField& field(const QString& name) { return rig.form().template get<kit::TextField>(name); }
    // The QLatin1String steers the call to the QString overload above. Passing the bare pointer on
    // would pick this overload again and recurse without end.
    kit::TextField& field(const char* name) { return field(QLatin1String(name)); }
    kit::CheckBox& box(const QString& name) { return rig.form().template get<kit::CheckBox>(name); }
    kit::PopupMenu& popup(const char* name) { return rig.template get<kit::PopupMenu>(name); }
    kit::Label& label(const char* name) { return rig.template get<kit::Label>(name); }

    // Rows of the internal register panel, n from 0 to 31, found by adding n to the first
    // control's number: row 0x05 is CheckBox20 with its value in TextField14.
    kit::CheckBox& selectBox(int n) { return box(QStringLiteral("CheckBox%1").arg(15 + n)); }
    kit::TextField& valueField(int n) { return field(QStringLiteral("TextField%1").arg(9 + n)); }
    kit::CheckBox& mapBox(int n) { return box(QStringLiteral("CheckBox%1").arg(73 + n)); }
    // Row 31 ends at TextField75. An n of 32 would reach TextField76, the loop count that
    // playAll() fills in.
    kit::TextField& mapField(int n) { return field(QStringLiteral("TextField%1").arg(44 + n)); }

    // Appends one script row and returns its index, counted from 0. The label comes before Val1 in
    // the argument list, so a row with a value but no label passes an empty QString first.
    int add(const QString& command, const QString& label = QString(), const QString& val1 = QString(),
            const QString& group = Play, const QString& bitWidth = QString())
    {
        // Cells not filled below stay empty. That includes Result, which lets a test tell a row
        // that decided nothing from one that wrote PASS or FAIL.
        QStringList cells(12);
        cells[script::record::ExeNo] = QStringLiteral("*");
        cells[script::record::Break] = QStringLiteral("OFF");
        cells[script::record::Command] = command;
        cells[script::record::Compare] = QStringLiteral("XX");
        cells[script::record::Val1] = val1;
        cells[script::record::LabelNo] = label;
        cells[script::record::ComGrNo] = group;
        cells[script::record::BitWidth] = bitWidth;
        script().addRow(cells);
        return script().listCount() - 1;
    }
    // Where relabelling puts a label's row.
    void place(int label, int row) { labels().setCell(label, 2, QString::number(row)); }

    // A register in the record's terms: width index, value; the byte fields as its width shows it.
    void setRegister(int reg, int width, quint32 value)
    {
        // The bytes are cut from the value highest first: 4660 is 0x1234, so the shifts by 24, 16,
        // 8 and 0 give 00, 00, 12 and 34. All four fields are written whatever the width, so a
        // value that fits the chosen width leaves "00" in the upper ones.
        const RegisterNames& r = Registers[reg];
        for (int b = 0; b < 4; ++b)
            field(r.bytes[b]).setText(hex2(int((value >> ((3 - b) * 8)) & 0xFF)));
        if (r.width)
            popup(r.width).setListIndex(width);
        field(r.decimal).setText(QString::number(value));
    }
    // Texts in the order [31:24] to [7:0], ready to compare with a list of four strings.
    QStringList bytes(int reg)
    {
        QStringList out;
        for (const char* b : Registers[reg].bytes)
            out << field(b).text();
        return out;
    }

    // A panel worth saving: TREG0 32 bits, TREG1 16 bits, MREG; rows 0x00 and 0x01 selected,
    // row 0x00 mapped to address 3C.
    void fillPanels()
    {
        // In hexadecimal the three values are 0x12345678, 0x1234 and 0x4D, which is what
        // expectSavedPanels() looks for in the byte fields.
        setRegister(0, 3, 305419896);
        setRegister(1, 2, 4660);
        setRegister(4, 0, 77);
        // With rows 0 and 1 ticked these two make IREG 0xABCD, the lowest row giving the highest
        // byte.
        valueField(0).setText(s("AB"));
        valueField(1).setText(s("CD"));
        selectBox(0).setValue(true);
        selectBox(1).setValue(true);
        // The address is filled in before its box is ticked, since the tick puts the field's text
        // into the row's caption.
        mapField(0).setText(s("3C"));
        mapBox(0).setValue(true);
        mapField(0).setEnabled(true);
        selectBox(0).setCaption(s("0x3C"));
    }

    // Checks what fillPanels() set up, apart from the value fields. Those are not saved with the
    // panels, so each test states for itself what they should hold.
    void expectSavedPanels()
    {
        EXPECT_EQ(popup("PopupMenu69").listIndex(), 3);
        EXPECT_EQ(field("TextField199").text(), s("305419896"));
        EXPECT_EQ(bytes(0), (QStringList{"12", "34", "56", "78"}));
        EXPECT_EQ(popup("PopupMenu70").listIndex(), 2);
        EXPECT_EQ(field("TextField200").text(), s("4660"));
        EXPECT_EQ(bytes(1), (QStringList{"00", "00", "12", "34"}));
        EXPECT_EQ(field("TextField214").text(), s("77"));
        EXPECT_EQ(bytes(4), (QStringList{"00", "00", "00", "4D"}));
        EXPECT_TRUE(selectBox(0).value());
        EXPECT_TRUE(selectBox(1).value());
        EXPECT_FALSE(selectBox(2).value());
        EXPECT_TRUE(mapBox(0).value());
        EXPECT_EQ(mapField(0).text(), s("3C"));
        EXPECT_TRUE(mapField(0).enabled());
        EXPECT_EQ(selectBox(0).caption(), s("0x3C"));
        EXPECT_EQ(selectBox(1).caption(), s("0x01"));
        // The count is kept twice, in the model and as the text of Label50, and both have to
        // follow the boxes when they are restored.
        EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 2);
        EXPECT_EQ(label("Label50").text(), s("2"));
    }
};

// Runs script rows one at a time without the executor: a test adds rows, sets the panels and calls
// push() for the row it wants. Rows can be pushed in any order or more than once, with the panels
// changed in between.
class InterpreterWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        // Anything shown while the window opened is dropped, so the message checks see what the
        // test itself caused.
        rig.fakes.dialogs.clear();
        w.script().deleteAllRows();
        auto& m = rig.m();
        // Puts the model in the state of a running play. With SET_PON at 0 a row still does its
        // work but does not step on to the next one, and recording is off so that changed boxes
        // add no rows to the script.
        m.SET_PON = 1;
        m.EXECUTION_ENABLE = 1;
        m.Auto_Play_Mode = 3;
        m.RECORD_AUTO_PLAY = 0;
    }

    // The executor's push for row `row`; returns the row to run next.
    int push(int row)
    {
        // The button reads its row from EXECUTING_LIST_LINE and leaves the next row there. Most
        // rows give row + 1; a result equal to `row` means the play did not move on.
        rig.m().EXECUTING_LIST_LINE = row;
        rig.get<kit::PushButton>("PushButton62").push();
        return rig.m().EXECUTING_LIST_LINE;
    }

    testsupport::AppRig rig;
    // Has to stay below `rig`: members are initialised in the order they are declared, and this
    // one binds to the rig.
    Window<testsupport::AppRig> w{rig};
};

// Clearing puts the count back to "0", takes the red off both labels and opens the gate for the
// next row. The old Result text stays, so this command writes no verdict.
TEST_F(InterpreterWindowTest, ClearFailCountDuringAPlay)
{
    w.add(s("CLR_Fail_count"));
    w.add(s("End_of_script"));
    w.script().setCell(0, script::record::Result, s("old"));
    w.label("Label64").setText(s("5"));
    w.label("Label64").setTextColor(Red);
    w.label("Label65").setTextColor(Red);
    rig.m().EXECUTION_ENABLE = 0;
    rig.get<kit::PushButton>("PushButton18").setEnabled(false);

    EXPECT_EQ(push(0), 1);
    EXPECT_EQ(w.label("Label64").text(), s("0"));
    EXPECT_EQ(w.label("Label64").textColor(), 0u);
    EXPECT_EQ(w.label("Label65").textColor(), 0u);
    EXPECT_EQ(rig.m().EXECUTION_ENABLE, 1);
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton18").enabled());
    EXPECT_EQ(w.script().cell(0, script::record::Result), s("old"));

    // Without a play the row stays and the gate keeps its value.
    rig.m().SET_PON = 0;
    // The gate is closed again by hand, because the first push opened it and would hide whether
    // this one does.
    rig.m().EXECUTION_ENABLE = 0;
    w.label("Label64").setText(s("5"));
    EXPECT_EQ(push(0), 0);
    EXPECT_EQ(w.label("Label64").text(), s("0"));
    EXPECT_EQ(rig.m().EXECUTION_ENABLE, 0);
}

// A row that neither tests nor clears still reads the fail count as a number and writes it back.
// Leading zeros and blanks go, text without digits becomes 0, and the highest 32-bit value comes
// through unchanged.
TEST_F(InterpreterWindowTest, TheFailCountLeavesEveryRowInPlainDecimal)
{
    w.add(s("Start_of_script"), s("0"), s("103"));
    w.add(s("Break"));
    w.add(s("Inherit_REG_values"), QString(), s("105"));
    const struct
    {
        const char* shown;
        const char* after;
    } cases[] = {{"007", "7"}, {"abc", "0"}, {"4294967295", "4294967295"}, {" 12", "12"}};
    for (const auto& c : cases)
        for (int row : {1, 2}) {
            // Set again for each row, since the push before it has already rewritten the text in
            // plain form.
            w.label("Label64").setText(s(c.shown));
            EXPECT_EQ(push(row), row + 1);
            EXPECT_EQ(w.label("Label64").text(), s(c.after)) << c.shown;
        }
}

// A test row names the condition that counts as a failure: when it holds, the row gets FAIL, the
// count goes up by one and the labels turn red; otherwise it gets PASS.
TEST_F(InterpreterWindowTest, RegisterTestsReadTheWindowsRegisters)
{
    w.add(s("If_TREG0_<>_IREG_then_Fail"));
    w.add(s("If_TREG0_>_TREG1_then_Fail"));
    w.add(s("If_TREG0_=_TREG1_then_Fail"));
    w.add(s("End_of_script"));
    // Rows 0x02 and 0x05 selected: IREG is 0x12AB.
    w.valueField(2).setText(s("12"));
    w.valueField(5).setText(s("AB"));
    // Ticked in the opposite order on purpose: the bytes are joined by row, so IREG is 0x12AB and
    // not 0xAB12.
    w.selectBox(5).setValue(true);
    w.selectBox(2).setValue(true);
    ASSERT_EQ(w.label("Label50").text(), s("2"));
    // 4779 is 0x12AB, equal to IREG, so the "<>" test does not hold and the row passes.
    w.field("TextField199").setText(s("4779"));
    EXPECT_EQ(push(0), 1);
    EXPECT_EQ(w.script().cell(0, script::record::Result), s("PASS"));
    EXPECT_EQ(w.label("Label64").text(), s("0"));
    EXPECT_EQ(w.label("Label64").textColor(), 0u);

    // Both values lie above 2147483647. A reading that stopped at the signed limit would make them
    // equal, and the ">" row would pass while the "=" row failed.
    w.field("TextField199").setText(s("4294967295"));
    w.field("TextField200").setText(s("2147483648"));
    EXPECT_EQ(push(1), 2);
    EXPECT_EQ(w.script().cell(1, script::record::Result), s("FAIL"));
    EXPECT_EQ(w.label("Label64").text(), s("1"));
    EXPECT_EQ(w.label("Label64").textColor(), Red);
    EXPECT_EQ(w.label("Label65").textColor(), Red);
    // A passing row leaves the earlier failure alone: the count stays at 1 and the label stays
    // red.
    EXPECT_EQ(push(2), 3);
    EXPECT_EQ(w.script().cell(2, script::record::Result), s("PASS"));
    EXPECT_EQ(w.label("Label64").text(), s("1"));
    EXPECT_EQ(w.label("Label64").textColor(), Red);

    // Widths never mask: an 8-bit TREG0 holding 300 equals a 32-bit TREG1 holding 300.
    w.popup("PopupMenu69").setListIndex(1);
    // Index 1 is 8 bits and index 3 is 32 bits. Cut to 8 bits, 300 would be 44 and the "=" row
    // would pass; it has to fail.
    w.popup("PopupMenu70").setListIndex(3);
    w.field("TextField199").setText(s("300"));
    w.field("TextField200").setText(s("300"));
    EXPECT_EQ(push(2), 3);
    EXPECT_EQ(w.script().cell(2, script::record::Result), s("FAIL"));
    EXPECT_EQ(w.label("Label64").text(), s("2"));
}

// A negative decimal entered with Return holds what its Return put in the bytes, and every row
// that tests, counts on or copies the register reads that value, as a play of the entry's row
// leaves it: -1 is 255 at 8 bits, -5 65531 at 16, -1 4294967295 in MREG.
TEST_F(InterpreterWindowTest, ANegativeEntryReadsAsTheValueItsBytesShow)
{
    // One decimal entry made before the row runs; `reg` is an index into Registers.
    struct Entry
    {
        int reg;
        int width; // MREG: none
        const char* text;
    };
    // The cases share one three-row script: the command under test, a data row that can take a
    // Val1, and a closing End_While. In the first While case TREG0 reads 255 and equals MREG, so
    // the loop is left and row 3 comes next; in the second, 0 < 4294967295 holds and the body at
    // row 1 runs.
    const struct
    {
        const char* command;
        std::vector<Entry> entered;
        int next; // the row run next: 1 the body, 3 past the loop's closing row
        int row;  // and the cell the row writes; -1 none
        int column;
        const char* cell;
    } cases[] = {
        {"If_TREG0_>_TREG1_then_Fail", {{0, 1, "-1"}, {1, 2, "1"}}, 1, 0, script::record::Result, "FAIL"},
        {"If_TREG0_<_TREG1_then_Fail", {{0, 1, "1"}, {1, 2, "-5"}}, 1, 0, script::record::Result, "FAIL"},
        {"If_TREG0_=_TREG1_then_Fail", {{0, 1, "-1"}, {1, 2, "255"}}, 1, 0, script::record::Result, "FAIL"},
        {"While_(TREG0_<>_MREG)", {{0, 1, "-1"}, {4, 0, "255"}}, 3, -1, 0, nullptr},
        {"While_(Fail_count_<_MREG)", {{4, 0, "-1"}}, 1, -1, 0, nullptr},
        {"Next_Val1_=_TREG0", {{0, 1, "-1"}}, 1, 1, script::record::Val1, "255"},
        {"Next_Val1_=_TREG1", {{1, 2, "-5"}}, 1, 1, script::record::Val1, "65531"},
        {"Next_Val1_=_MREG", {{4, 0, "-1"}}, 1, 1, script::record::Val1, "4294967295"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Each case starts from an empty script so that its rows are again 0, 1 and 2.
        w.script().deleteAllRows();
        // Earlier cases count failures, and the Fail_count case compares this text with MREG.
        w.label("Label64").setText(s("0"));
        // A loop's closing row carries the label one above its opening row, here 2 and 3. That is
        // how the While finds where to leave.
        w.add(s(c.command), s("2"));
        w.add(s("TREG1_data_set"), QString(), s("00"), s("REG_panel_and_Push_0"));
        w.add(s("End_While"), s("3"));
        // The rows are pushed singly with no relabelling, so the label table has to be given the
        // row numbers by hand.
        w.place(2, 0);
        w.place(3, 2);
        for (const Entry& e : c.entered) {
            // The width is chosen before the entry, because Return cuts the number to the width in
            // force: -1 becomes 255 at 8 bits and would be 65535 at 16.
            if (Registers[e.reg].width)
                w.popup(Registers[e.reg].width).setListIndex(e.width);
            rig.enter(Registers[e.reg].decimal, s(e.text));
        }
        // A negative number has to be accepted without a message; otherwise the push below would
        // test something else.
        ASSERT_TRUE(rig.fakes.dialogs.messages().isEmpty());
        EXPECT_EQ(push(0), c.next);
        // The While cases write no cell and are judged by the next row alone.
        if (c.cell) {
            EXPECT_EQ(w.script().cell(c.row, c.column), s(c.cell));
        }
        EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
    }
}

// A test on IREG takes a ticked row's value typed without Return through its Return, as far as it
// is typed when the row runs: "1" becomes "01", and a key typed after it lands behind the taken
// text, which the next such row refuses, ending the play there.
TEST_F(InterpreterWindowTest, ATestOnIregTakesTheTickedValuesAsTypedWhenItRuns)
{
    w.add(s("If_TREG0_<>_IREG_then_Fail"));
    w.add(s("If_TREG0_<>_IREG_then_Fail"));
    // TREG0 is 8 bits wide and holds 1, so it matches the ticked row as soon as "1" is taken as
    // 01.
    w.popup("PopupMenu69").setListIndex(1);
    rig.enter("TextField199", s("1"));
    w.selectBox(0).setValue(true);
    // Typed but not finished with Return; the push has to complete the entry itself.
    rig.type("TextField9", s("1"));
    EXPECT_EQ(push(0), 1);
    EXPECT_EQ(w.valueField(0).text(), s("01"));
    EXPECT_EQ(w.script().cell(0, script::record::Result), s("PASS"));
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());

    w.valueField(0).typeKey(s("A"));
    EXPECT_EQ(w.valueField(0).text(), s("01A"));
    // "01A" has three digits and is refused. The row does not step on, and since the comparison is
    // never made, neither the Result cell nor the fail count changes.
    EXPECT_EQ(push(1), 1);
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{registers::HexByteEntry::rejectedMessage()});
    EXPECT_EQ(w.script().cell(1, script::record::Result), QString()) << "nothing decided";
    EXPECT_EQ(w.label("Label64").text(), s("0"));
    EXPECT_EQ(rig.m().SET_PON, 0);
}

// Follows one block from start to end: the start row saves the panels into the label table and
// resets them, and the end row writes them back. Both rows use the label table row of the closing
// label, here 11.
TEST_F(InterpreterWindowTest, StartOfScriptSavesAndResetsTheRegisterPanels)
{
    w.add(s("Start_of_script"), s("10"), s("103"));
    w.add(s("End_of_script"), s("11"));
    w.place(10, 0);
    w.place(11, 1);
    w.fillPanels();
    // Disabled first so that a change can be seen: the start row enables the box and the end row
    // disables it again.
    rig.get<kit::CheckBox>("CheckBox139").setEnabled(false);

    EXPECT_EQ(push(0), 1);
    EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox139").enabled());

    // The record, under the closing label.
    const std::pair<int, const char*> record[] = {
        {3, "3,305419896"}, {4, "2,4660"}, {5, "0,0"}, {7, "32,77"}, {8, "1"},    {9, "1"},  {10, "0"},
        {75, "1"},          {76, "0"},     {107, "3C"}, {138, "1F"},  {139, "2"}, {2, "1"},
    };
    // Registers are saved as width and value from column 3 on, ticks from column 8, map ticks from
    // 75, map addresses from 107 and the tick count in 139. So column 138 is the address of row
    // 0x1F. Column 2 still holds the row number that place() wrote, which the save must not
    // overwrite.
    for (const auto& [column, text] : record)
        EXPECT_EQ(w.labels().cell(11, column), s(text)) << column;

    // The reset panel.
    for (int reg = 0; reg < 4; ++reg) {
        EXPECT_EQ(w.popup(Registers[reg].width).listIndex(), 0) << reg;
        EXPECT_EQ(w.field(Registers[reg].decimal).text(), s("0")) << reg;
        EXPECT_EQ(w.bytes(reg), (QStringList{"00", "00", "00", "00"})) << reg;
    }
    // MREG is checked apart from the loop because it has no width popup to look up.
    EXPECT_EQ(w.field("TextField214").text(), s("0"));
    EXPECT_EQ(w.bytes(4), (QStringList{"00", "00", "00", "00"}));
    // After a reset each row maps to its own number: row 0x1F shows address "1F" and caption
    // "0x1F", with both boxes off and both fields disabled.
    for (int n = 0; n < 32; ++n) {
        EXPECT_FALSE(w.selectBox(n).value()) << n;
        EXPECT_EQ(w.valueField(n).text(), s("00")) << n;
        EXPECT_FALSE(w.valueField(n).enabled()) << n;
        EXPECT_FALSE(w.mapBox(n).value()) << n;
        EXPECT_EQ(w.mapField(n).text(), hex2(n)) << n;
        EXPECT_FALSE(w.mapField(n).enabled()) << n;
        EXPECT_EQ(w.selectBox(n).caption(), s("0x") + hex2(n)) << n;
    }
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 0);
    EXPECT_EQ(w.label("Label50").text(), s("0"));

    // End_of_script brings the saved panels back; the value fields keep what the block left.
    w.valueField(0).setText(s("77"));
    // The "77" written just before stands for a value the block produced. It has to survive the
    // restore, although row 0 held "AB" when the panels were saved.
    EXPECT_EQ(push(1), 2);
    EXPECT_FALSE(rig.get<kit::CheckBox>("CheckBox139").enabled());
    w.expectSavedPanels();
    EXPECT_EQ(w.valueField(0).text(), s("77"));
    // Bringing the tick back also enables the value field; row 2 was not ticked and stays
    // disabled.
    EXPECT_TRUE(w.valueField(0).enabled());
    EXPECT_EQ(w.valueField(1).text(), s("00"));
    EXPECT_FALSE(w.valueField(2).enabled());
}

// The two marks act independently. The start row saves the panels even when it is told not to
// reset them, which is why an unmarked end row can still undo the block's changes.
TEST_F(InterpreterWindowTest, KeepMarksDecideWhatTheBlockStartsFromAndEndsWith)
{
    // Keep at the start, restore at the end: the block runs on the panels as they were and the
    // saved state comes back after it.
    w.add(s("Start_of_script"), s("10"), s("103"));
    w.add(s("End_of_script"), s("11"));
    w.script().setCell(0, script::record::Result, Keep);
    w.fillPanels();
    EXPECT_EQ(push(0), 1);
    w.expectSavedPanels();

    // The block changes a register, a tick and a mapping, so each part of the saved state has
    // something to bring back.
    w.setRegister(0, 1, 9);
    w.selectBox(1).setValue(false);
    w.mapBox(0).setValue(false);
    w.mapField(0).setText(s("00"));
    EXPECT_EQ(push(1), 2);
    w.expectSavedPanels();

    // Keep at the end too: what the block left stays.
    w.script().setCell(1, script::record::Result, Keep);
    // The start row saves the panels again here, but the marked end row does not use what was
    // saved.
    EXPECT_EQ(push(0), 1);
    w.setRegister(0, 1, 9);
    w.selectBox(1).setValue(false);
    EXPECT_EQ(push(1), 2);
    EXPECT_EQ(w.popup("PopupMenu69").listIndex(), 1);
    EXPECT_EQ(w.field("TextField199").text(), s("9"));
    EXPECT_FALSE(w.selectBox(1).value());
    // One of the two ticks was removed inside the block, and the count keeps that too.
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 1);
}

// The end row has to notice that its label holds no saved state. Empty cells read as unticked
// boxes and zero widths, so restoring from them would wipe the panels.
TEST_F(InterpreterWindowTest, EndOfScriptWithoutASavedRecordLeavesTheAddressMap)
{
    // A play started below its Start_of_script row: label 21's row was never captured.
    w.add(s("Start_of_script"), s("20"), s("103"));
    w.add(s("End_of_script"), s("21"));
    w.fillPanels();
    EXPECT_EQ(push(1), 2);
    w.expectSavedPanels();
}

TEST_F(InterpreterWindowTest, TheResetRecordsTheBoxesItClearsWhileRecording)
{
    w.add(s("Start_of_script"), s("10"), s("103"));
    w.add(s("End_of_script"), s("11"));
    w.fillPanels();
    auto& m = rig.m();
    // Switched on after fillPanels(), so that ticking the boxes there is not recorded.
    m.RECORD_AUTO_PLAY = 1;
    m.Selected_Line = 1; // recorded rows go after the End_of_script row
    EXPECT_EQ(push(0), 1);
    // Rows 0 and 1 are the script itself; what follows was recorded by the push.
    QStringList recorded;
    for (int r = 2; r < w.script().listCount(); ++r)
        recorded << w.script().cell(r, script::record::Command);
    EXPECT_TRUE(recorded.contains(s("IREG_00_access_off"))) << recorded.join(',').toStdString();
    EXPECT_TRUE(recorded.contains(s("IREG_01_access_off"))) << recorded.join(',').toStdString();
    // Row 2 was not ticked, so the reset does not change its box and there is nothing to record.
    EXPECT_FALSE(recorded.contains(s("IREG_02_access_off")));
}

// Unticking a map box during the reset has to run the box's own handler, which restores the
// caption and disables the field. None of this may add a row to the script.
TEST_F(InterpreterWindowTest, TheResetRunsTheMapBoxesOwnHandlersWithoutRecording)
{
    w.add(s("Start_of_script"), s("10"), s("103"));
    w.add(s("End_of_script"), s("11"));
    w.mapField(0x03).setText(s("7A"));
    w.mapBox(0x03).setValue(true);
    w.mapBox(0x1F).setValue(true);
    // Makes sure that ticking the map box really changed the caption; without this the check for
    // "0x03" at the end would prove nothing.
    ASSERT_EQ(w.selectBox(0x03).caption(), s("0x7A"));
    // The mark is set to 0 and the clock to 50, so a 50 found afterwards was written during the
    // push.
    rig.m().Temp_TICK_Time = 0;
    rig.fakes.clock.set(50);
    EXPECT_EQ(push(0), 1);
    // Only the boxes' handlers mark the time here: nothing else on the panels changed state.
    EXPECT_EQ(rig.m().Temp_TICK_Time, 50);
    // Still the two rows added above: with recording off the reset adds none.
    EXPECT_EQ(w.script().listCount(), 2);
    EXPECT_FALSE(w.mapBox(0x03).value());
    EXPECT_FALSE(w.mapField(0x03).enabled());
    EXPECT_EQ(w.selectBox(0x03).caption(), s("0x03"));
    EXPECT_EQ(w.selectBox(0x1F).caption(), s("0x1F"));
}

// A Next_Val1 row copies a register, or one byte of it, into the Val1 cell of the row below. A
// value that cannot be taken over leaves that cell as it was and shows a message, and the play
// goes on.
TEST_F(InterpreterWindowTest, NextValueFillsTheNextRowOrTellsTheUserWhyNot)
{
    w.add(s("Start_of_script"), s("0"), s("103"));
    w.add(s("Next_Val1_=_TREG2[15:8]"));
    w.add(s("TREG2_data_set"), QString(), s("00"), s("REG_panel_and_Push_0"), s("8"));
    w.add(s("Next_Val1_=_TREG1"));
    w.add(s("TREG1_data_set"), QString(), s("00"), s("REG_panel_and_Push_0"), s("8"));
    w.add(s("End_of_script"), s("1"));
    // The byte [15:8] of TREG2, third in its list of byte fields.
    w.field("TextField185").setText(s("3F"));
    w.field("TextField200").setText(s("300"));

    EXPECT_EQ(push(1), 2);
    EXPECT_EQ(w.script().cell(2, script::record::Val1), s("3F"));
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());

    // The 300 in TREG1 is refused for the data row below. The push still steps on to row 4, whose
    // Val1 keeps its "00".
    EXPECT_EQ(push(3), 4);
    EXPECT_EQ(w.script().cell(4, script::record::Val1), s("00"));
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{script::interpreter::InterpreterTexts::decimalIntoHexMessage()});
}

// The label is checked before the loop condition can take effect: with a fail count of 0 the While
// would otherwise enter its body. The row stays where it is, the play is ended, and the message
// names the command and its row.
TEST_F(InterpreterWindowTest, ALabelOutsideTheLabelTableStopsThePlay)
{
    w.add(s("Start_of_script"), s("0"), s("103"));
    w.add(s("While_(Fail_count_=_0)"), s("16384"));
    w.add(s("End_of_script"), s("1"));
    EXPECT_EQ(push(1), 1);
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
    EXPECT_EQ(rig.fakes.dialogs.messages(),
              QStringList{script::play::PlayTexts::unrecognisedGroupMessage(s("While_(Fail_count_=_0)"), 1)});
}

// ---- Plays through the executor ------------------------------------------------------------

class InterpreterPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.fakes.dialogs.clear();
        // Drops what was sent while the window opened.
        rig.fakes.serial.clearWritten();
    }

    // A script framed by its own Start_of_script / End_of_script pair, labels in place.
    void frame(int labels)
    {
        // Column 0 holds the label's own number. `labels` is a count, so it has to be one more
        // than the highest label in the script: labels 0 to 3 need frame(4).
        for (int l = 0; l < labels; ++l)
            w.labels().setCell(l, 0, QString::number(l));
        rig.m().Offset_Label_No = quint16(labels);
        // Asks for the labels' rows to be worked out again, so these tests do not call place().
        rig.m().NEED_RELABEL = 1;
    }
    // Plays the whole script `loops` times and waits for it to finish. A failed ASSERT leaves this
    // helper but not the calling test, whose later checks still run.
    void playAll(int loops)
    {
        rig.get<kit::TextField>("TextField76").setText(QString::number(loops));
        rig.click(script::play::PlayControls::PlayAll);
        ASSERT_TRUE(rig.settle());
    }
    // Counts the read requests among the frames that reached the simulated board; each frame is
    // turned into upper-case hexadecimal text before it is tested.
    int boardReads()
    {
        int reads = 0;
        for (const QByteArray& f : rig.fakes.board.frames())
            reads += transport::isReadRequest(QString::fromLatin1(f.toHex().toUpper())) ? 1 : 0;
        return reads;
    }

    // Declared before `w`, which binds to it.
    testsupport::PlayRig rig;
    Window<testsupport::PlayRig> w{rig};
};

TEST_F(InterpreterPlayTest, NestedLoopsAndBlocksRunThroughTheExecutor)
{
    // The fail count runs the outer loop up to MREG; TREG0 <> TREG1 always fails inside the If
    // block, which runs only while nothing has failed in this pass, so each pass counts one.
    w.add(s("Start_of_script"), s("0"), s("103"));                          // 0
    w.add(s("CLR_Fail_count"));                                            // 1
    w.add(s("While_(Fail_count_<_MREG)"), s("2"));                         // 2
    w.add(s("If_True_then_Execute_Below"), s("4"));                        // 3
    w.add(s("If_TREG0_=_TREG1_then_Fail"));                                // 4
    w.add(s("End_If"), s("5"));                                            // 5
    w.add(s("If_False_then_Execute_Below"), s("6"), s("6"));               // 6
    w.add(s("If_TREG0_<>_previous_Val1_then_Fail"), QString(), s("6"));     // 7: 0 <> 6 counts
    w.add(s("End_If"), s("7"));                                            // 8
    w.add(s("End_While"), s("3"));                                         // 9
    w.add(s("Next_Val1_=_MREG"));                                          // 10
    w.add(s("Inherit_REG_values"), QString(), s("105"));                   // 11: Val1 becomes "5"
    w.add(s("If_TREG0_<_previous_Val1_then_Fail"), QString(), s("10"));     // 12: 0 < 5 counts
    // The jump row carries label 8 and its landing row label 9, the same step of one as between
    // the opening and closing rows of a block.
    w.add(s("Go_to_Label_line"), s("8"));                                  // 13
    w.add(s("If_TREG0_=_TREG1_then_Fail"));                                // 14: jumped over
    w.add(s("Go_to_label"), s("9"));                                       // 15
    w.add(s("End_of_script"), s("1"));                                     // 16
    // Needed for the loop to run at all: a reset would set MREG to 0, and 0 < 0 ends the While
    // before its first pass.
    w.script().setCell(0, script::record::Result, Keep);
    frame(10);
    w.field("TextField214").setText(s("5"));

    playAll(1);
    EXPECT_EQ(rig.status(), script::play::PlayTexts::doneAll());
    // Pass 1: the If_True block fails once; every later pass the If_False block's previous-value
    // test adds one, until the count reaches MREG; after the loop the next-value row puts MREG
    // above the last test, which adds one more.
    EXPECT_EQ(w.script().cell(11, script::record::Val1), s("5"));
    // The loop ends when the count is 5, no longer below MREG, and row 12 adds the sixth failure.
    EXPECT_EQ(w.label("Label64").text(), s("6"));
    EXPECT_EQ(w.script().cell(4, script::record::Result), s("FAIL"));
    // An empty Result shows that the jump passed over row 14. Had it run, it would have failed, as
    // TREG0 and TREG1 are both 0.
    EXPECT_EQ(w.script().cell(14, script::record::Result), QString());
    EXPECT_EQ(w.label("Label64").textColor(), Red);
    // The script has rows 0 to 16, so 17 is one past the last.
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 17);
    EXPECT_TRUE(rig.messages().isEmpty());
}

// The filled panels hold different values in TREG0 and IREG, so the "=" row would pass on them.
// Its FAIL shows that the reset came before the test, and the last checks show that the panels
// were brought back after it.
TEST_F(InterpreterPlayTest, APlayStartsFromClearedPanelsAndEndsWithTheSavedOnes)
{
    w.fillPanels();
    w.add(s("Start_of_script"), s("0"), s("103"));
    w.add(s("If_TREG0_=_IREG_then_Fail")); // cleared: 0 = 0 fails
    w.add(s("End_of_script"), s("1"));
    frame(2);

    playAll(1);
    EXPECT_EQ(rig.status(), script::play::PlayTexts::doneAll());
    EXPECT_EQ(w.script().cell(1, script::record::Result), s("FAIL"));
    EXPECT_EQ(w.label("Label64").text(), s("1"));
    w.expectSavedPanels();
    // The value fields are no part of the record: they keep the reset's "00".
    EXPECT_EQ(w.valueField(0).text(), s("00"));
}

// The same script and panels as in the test before, but with the keep mark on the start row, which
// turns the verdict from FAIL to PASS.
TEST_F(InterpreterPlayTest, InheritValuesPlaysOnThePanelsAsTheyStand)
{
    w.fillPanels();
    w.add(s("Start_of_script"), s("0"), s("103"));
    w.add(s("If_TREG0_=_IREG_then_Fail")); // 0x12345678 against 0xABCD passes
    w.add(s("End_of_script"), s("1"));
    w.script().setCell(0, script::record::Result, Keep);
    frame(2);

    playAll(1);
    EXPECT_EQ(w.script().cell(1, script::record::Result), s("PASS"));
    EXPECT_EQ(w.label("Label64").text(), s("0"));
    w.expectSavedPanels();
    // No reset took place, so the value field still has its text.
    EXPECT_EQ(w.valueField(0).text(), s("AB"));
}

TEST_F(InterpreterPlayTest, AFramedScriptLoopsAndCountsFailuresAgainstTheBoard)
{
    // Register 0x02 read each pass; TREG0 holds 0x5A, the board answers 0x11: every read fails.
    rig.fakes.board.setRegister(0x02, 0x11);
    // A starting value equal to TREG0, which is 90 or 0x5A. If the read did not replace it, the
    // test row would pass, the count would stay at 0 and the loop would not end.
    w.valueField(2).setText(s("5A"));
    w.selectBox(2).setValue(true);
    w.popup("PopupMenu12").setListIndex(2);
    w.field("TextField199").setText(s("90"));
    // Three failures end the While, so each play of the script makes three reads.
    w.field("TextField214").setText(s("3"));

    w.add(s("Start_of_script"), s("0"), s("103"));                                       // 0
    w.add(s("CLR_Fail_count"));                                                         // 1
    w.add(s("While_(Fail_count_<_MREG)"), s("2"));                                      // 2
    w.add(s("Execute_IREG_ACCSESS"), QString(), QString(), s("REG_panel_and_Push_1"));  // 3
    w.add(s("If_TREG0_<>_IREG_then_Fail"));                                             // 4
    w.add(s("End_While"), s("3"));                                                      // 5
    w.add(s("End_of_script"), s("1"));                                                  // 6
    w.script().setCell(0, script::record::Result, Keep);
    frame(4);

    // The second loop depends on CLR_Fail_count running again: with the count still at 3 the While
    // would be false at once and the board would see 3 reads, not 6.
    playAll(2);
    EXPECT_EQ(rig.status(), script::play::PlayTexts::doneAll());
    EXPECT_EQ(boardReads(), 6);
    EXPECT_EQ(w.valueField(2).text(), s("11"));
    // Three and not six, because the count starts again from 0 in the second loop.
    EXPECT_EQ(w.label("Label64").text(), s("3"));
    EXPECT_EQ(w.script().cell(4, script::record::Result), s("FAIL"));
    // End_of_script brought back the selection saved at the start of the last pass.
    EXPECT_TRUE(w.selectBox(2).value());
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 1);
    EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join('|').toStdString();
}

// Nothing inside the loop changes TREG0 or TREG1, so 1 <> 0 stays true and the While can never end
// by itself. The play can finish only because the ticked CheckBox106 stops it at the first
// failure.
TEST_F(InterpreterPlayTest, FailStopEndsALoopAtTheFirstFailure)
{
    rig.get<kit::CheckBox>("CheckBox106").setValue(true);
    w.add(s("Start_of_script"), s("0"), s("103"));
    w.add(s("While_(TREG0_<>_TREG1)"), s("2"));
    w.add(s("If_TREG0_<>_TREG2_then_Fail"));
    w.add(s("End_While"), s("3"));
    w.add(s("End_of_script"), s("1"));
    w.script().setCell(0, script::record::Result, Keep);
    frame(4);
    w.field("TextField199").setText(s("1"));

    playAll(1);
    EXPECT_EQ(w.label("Label64").text(), s("1"));
    EXPECT_EQ(w.script().cell(2, script::record::Result), s("FAIL"));
    // The failing row is 2; the play stops with the next row, the loop's closing one, still to
    // run.
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 3);
}

} // namespace
