/*
 * Runs the application through a test rig and checks that the line editor's fields and the rows of
 * the script list agree after clicks, typed entries, arrows, jumps and drags. Selected_Line links
 * the two sides: loading a row sets it and later entries write to that row, so most tests click a
 * row before they enter something. Jumps between rows go through the label table, whose row number
 * is the label and whose column 2 names a script row. Results are read back from fields, cells,
 * application state and the messages kept by the fake dialogs.
 */
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/ListboxModel.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "kit/UpDownArrows.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"
#include "support/RowPointer.h"

#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}
// Keys are passed as one-character strings. These two end an entry; other characters are just
// added to the field's text.
const QString Return = QString(QChar(13));
const QString Tab = QString(QChar(9));
// The first message answers refused Val1 bytes and decimals, the second a refused label name.
// Tests compare the whole message list, so a message shown twice fails as well.
const QString NumberFault = q("入力した数値に誤りがあります。再度確認して下さい。");
const QString ValueFault = q("入力した値に間違いがあります。再度確認して下さい。");
const char* Play = "PLAY_panel_and_Push_0";
const char* Reg = "REG_panel_and_Push_0";

// Cells of a script row by name; the rest as a recorder leaves them.
struct Row
{
    // The defaults give a row with an empty width, whose Val1 is therefore read as decimal text,
    // and with no label number. The members are bare pointers, so a text handed in has to live
    // until add() has turned it into QStrings.
    const char* command = "REG_Write";
    const char* val1 = "";
    const char* width = "";
    const char* group = "REG_panel_and_Push_0";
    const char* labelNo = "";
    const char* labelName = "";
    const char* breakMark = "OFF";
    const char* result = "";
    const char* ticks = "";
    const char* rdat = "";

    // The width decides how Val1 is read: with "8", "16" or "32" it holds hex digits, with "" a
    // decimal number. The same "10" is thus sixteen in one row and ten in another.
    static Row hex(const char* width, const char* val1)
    {
        Row r;
        r.width = width;
        r.val1 = val1;
        return r;
    }
    // A script-language row, as the command inserter writes it.
    static Row play(const char* command, const char* val1, const char* labelNo, const char* labelName = "")
    {
        Row r;
        r.command = command;
        r.group = Play;
        r.val1 = val1;
        r.labelNo = labelNo;
        r.labelName = labelName;
        return r;
    }
};

class LineEditorTest : public ::testing::Test
{
protected:
    // The dialogs are cleared after opening, so messages() holds nothing from the start of the
    // application and a test can compare it with an exact list.
    void SetUp() override
    {
        rig.open();
        rig.fakes.dialogs.clear();
    }

    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    kit::Listbox& labels() { return rig.get<kit::Listbox>("Listbox5"); }
    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::PopupMenu& width() { return rig.get<kit::PopupMenu>("PopupMenu77"); }
    kit::PopupMenu& breakMenu() { return rig.get<kit::PopupMenu>("PopupMenu44"); }
    kit::CheckBox& inherit() { return rig.get<kit::CheckBox>("CheckBox139"); }
    const QStringList& messages() { return rig.fakes.dialogs.messages(); }

    // Returns the index of the row just added at the end. The order of the cells fixes the column
    // numbers used by the tests: 1 Break, 2 command, 4 Val1, 5 and 6 ticks and rdat, 7 Result, 8
    // label name, 9 label number, 10 group, 11 width.
    int add(const Row& r)
    {
        script().addRow(QStringList{q("*"), q(r.breakMark), q(r.command), q("XX"), q(r.val1), q(r.ticks),
                                    q(r.rdat), q(r.result), q(r.labelName), q(r.labelNo), q(r.group),
                                    q(r.width)});
        return script().listCount() - 1;
    }
    void addPlain(int count)
    {
        for (int k = 0; k < count; ++k)
            add(Row{});
    }
    QString cell(int row, int column) { return script().cell(row, column); }
    void click(int row) { script().clickCell(row, 2); }

    // Joins the four byte fields from the highest to the lowest. The three spaces are there even
    // when a field is empty, so "12 34  " means that the two low fields hold nothing.
    QString bytes()
    {
        return field("TextField205").text() + ' ' + field("TextField206").text() + ' ' +
               field("TextField207").text() + ' ' + field("TextField208").text();
    }
    // One digit per field in the order of bytes(), so "0011" means that the two low bytes can be
    // edited, as for a 16-bit row.
    QString enabledBytes()
    {
        QString s;
        for (const char* f : {"TextField205", "TextField206", "TextField207", "TextField208"})
            s += field(f).enabled() ? '1' : '0';
        return s;
    }
    QString decimal() { return field("TextField209").text(); }
    // Fills the fields without ending an entry. The row changes when a test then sends Return to
    // one of them, which takes the bytes of the row's width together.
    void setBytes(const char* b205, const char* b206, const char* b207, const char* b208)
    {
        field("TextField205").setText(q(b205));
        field("TextField206").setText(q(b206));
        field("TextField207").setText(q(b207));
        field("TextField208").setText(q(b208));
    }
    // Replaces the field's text and ends the entry. A test that needs a text left unfinished uses
    // rig.type or setText instead.
    void enter(const char* fieldName, const char* text, const QString& key = Return)
    {
        field(fieldName).setText(q(text));
        field(fieldName).typeKey(key);
    }
    // The tests compare this value with a row index, which works because the view scrolls by whole
    // rows and not by pixels.
    int topRow(kit::Listbox& list) { return list.view()->verticalScrollBar()->value(); }

    // GoogleTest builds a new fixture object for each test, so selection, last accepted text and
    // recording state do not carry over from one test to the next.
    testsupport::AppRig rig;
};

// ---- row click: loading the line editor ----

TEST_F(LineEditorTest, RowClickLoadsAHexRowByItsBitWidth)
{
    // Digits are dealt out in pairs from the left, starting at the highest byte of the width. An
    // 8-bit "1234" therefore shows 12, which is 18. A 16-bit "5" fills the upper byte and leaves
    // the lower empty, giving 5 * 256 = 1280, and a 32-bit "1234" reads as 0x12340000 = 305397760.
    const struct
    {
        const char* width;
        const char* val1;
        const char* bytes;
        const char* decimal;
        int choice;
        const char* enabled;
    } cases[] = {
        {"8", "A5", "00 00 00 A5", "165", 1, "0001"},
        {"8", "1234", "00 00 00 12", "18", 1, "0001"},
        {"16", "12AB", "00 00 12 AB", "4779", 2, "0011"},
        {"16", "5", "00 00 5 ", "1280", 2, "0011"},
        {"32", "FFFFFFFF", "FF FF FF FF", "4294967295", 3, "1111"},
        {"32", "80000000", "80 00 00 00", "2147483648", 3, "1111"},
        {"32", "1234", "12 34  ", "305397760", 3, "1111"},
    };
    for (const auto& c : cases) {
        const int row = add(Row::hex(c.width, c.val1));
        click(row);
        EXPECT_EQ(rig.m().Selected_Line, row);
        EXPECT_EQ(bytes(), q(c.bytes)) << c.width << " " << c.val1;
        EXPECT_EQ(decimal(), q(c.decimal)) << c.width << " " << c.val1;
        EXPECT_EQ(width().listIndex(), c.choice);
        EXPECT_EQ(enabledBytes(), q(c.enabled)) << c.width << " " << c.val1;
        // The editor may show less than the cell holds: the 8-bit "1234" appears as 12 but has to
        // keep its four digits until the user makes an entry.
        EXPECT_EQ(cell(row, 4), q(c.val1)) << "loading writes no Val1";
    }
}

TEST_F(LineEditorTest, RowClickLoadsADecimalRowWithAllFourBytesEnabled)
{
    // The decimal field repeats the cell's text as it stands, while the bytes show its value in 32
    // bits: 4660 is 0x1234, -1 becomes four FF bytes, 4294967296 is 2 to the power 32 and wraps to
    // zero, and "abc" counts as zero.
    const struct
    {
        const char* val1;
        const char* bytes;
    } cases[] = {{"4660", "00 00 12 34"},
                 {"-1", "FF FF FF FF"},
                 {"4294967296", "00 00 00 00"},
                 {"abc", "00 00 00 00"},
                 {"300", "00 00 01 2C"}};
    // Start from a hex row, so that the width choice really changes to "Width".
    const int hexRow = add(Row::hex("8", "A5"));
    for (const auto& c : cases) {
        click(hexRow);
        const int row = add(Row::hex("", c.val1));
        click(row);
        EXPECT_EQ(width().listIndex(), 0);
        EXPECT_EQ(decimal(), q(c.val1));
        EXPECT_EQ(bytes(), q(c.bytes)) << c.val1;
        EXPECT_EQ(enabledBytes(), q("1111")) << c.val1;
    }
}

TEST_F(LineEditorTest, RowClickLoadsTheOtherCellsAndTheLabel)
{
    addPlain(5);
    Row r = Row::play("While_(TREG0_<>_TREG1)", "80", "6", "loop_a");
    r.ticks = "42";
    r.rdat = "5A";
    const int row = add(r);
    click(row);
    EXPECT_EQ(rig.m().Selected_Line, row);
    EXPECT_EQ(script().listIndex(), row);
    EXPECT_EQ(field("TextField43").text(), q("42"));
    EXPECT_EQ(field("TextField42").text(), q("5A"));
    EXPECT_EQ(field("TextField215").text(), q("loop_a"));
    EXPECT_EQ(field("TextField216").text(), q("6"));
    // The label number is used directly as the row of the label table, so label 6 highlights row 6
    // there.
    EXPECT_EQ(labels().listIndex(), 6);

    // An empty Label No.: label 0 is the one shown.
    click(0);
    EXPECT_EQ(field("TextField216").text(), QString());
    EXPECT_EQ(labels().listIndex(), 0);
}

TEST_F(LineEditorTest, RowClickSetsTheBreakPopupAndItsHandlerWritesTheWordBack)
{
    Row on;
    on.breakMark = "on";
    Row off;
    off.breakMark = "off";
    Row blank;
    blank.breakMark = "";
    const int rOn = add(on);
    const int rOff = add(off);
    const int rBlank = add(blank);

    // The popup starts on neither OFF nor ON, so this click changes it and runs its handler.
    // Selected_Line must already name the clicked row at that moment, or the word would land in
    // the row selected earlier. The lower-case cells make the write visible.
    click(rOff);
    EXPECT_EQ(breakMenu().listIndex(), 1);
    EXPECT_EQ(cell(rOff, 1), q("OFF")) << "the popup changed from Break to OFF, so the word is written back";
    click(rOn);
    EXPECT_EQ(breakMenu().listIndex(), 2);
    EXPECT_EQ(cell(rOn, 1), q("ON"));
    EXPECT_EQ(cell(rOff, 1), q("OFF")) << "never into the row selected before";
    click(rBlank);
    EXPECT_EQ(breakMenu().listIndex(), 2) << "an empty Break cell leaves the popup";
    // The popup did not change, so its handler did not run and the cell stays empty.
    EXPECT_EQ(cell(rBlank, 1), QString());
}

TEST_F(LineEditorTest, RowClickLoadsTheInheritValuesBox)
{
    Row start = Row::play("Start_of_script", "103", "0");
    start.result = "Inherit_REG's_Values";
    Row plain;
    plain.result = "PASS";
    Row startPass = Row::play("Start_of_script", "103", "2");
    startPass.result = "PASS";
    const int rStart = add(start);
    const int rPlain = add(plain);
    const int rEnd = add(Row::play("end_of_script", "", "1"));
    const int rStartPass = add(startPass);

    // The box is enabled for the rows that start or end a script. Its check mark follows the
    // Result cell: an empty Result leaves it unchecked, while a start row with a text in it checks
    // the box, even if that text is PASS.
    click(rStart);
    EXPECT_TRUE(inherit().enabled());
    EXPECT_TRUE(inherit().value());
    EXPECT_EQ(cell(rStart, 7), q("Inherit_REG's_Values"));

    // The box goes from checked to unchecked while the selection moves from one row to another.
    // Its handler can write column 7, so the Result cells of both rows are compared.
    click(rPlain);
    EXPECT_FALSE(inherit().enabled());
    EXPECT_FALSE(inherit().value());
    EXPECT_EQ(cell(rPlain, 7), q("PASS"));
    EXPECT_EQ(cell(rStart, 7), q("Inherit_REG's_Values")) << "unchecking wrote nothing into the start row";

    click(rEnd);
    EXPECT_TRUE(inherit().enabled()) << "a lower-case end_of_script counts";
    EXPECT_FALSE(inherit().value());

    // A start row whose Result holds another text, clicked while the box is unchecked: the box's
    // own handling writes the mark into the clicked row.
    click(rStartPass);
    EXPECT_TRUE(inherit().value());
    EXPECT_EQ(cell(rStartPass, 7), q("Inherit_REG's_Values"));
}

TEST_F(LineEditorTest, RowClickSelectsTheBinaryScriptOfABinaryRowWhenThatRowExists)
{
    auto& binaries = rig.get<kit::Listbox>("Listbox2");
    binaries.deleteAllRows();
    for (int k = 0; k < 5; ++k)
        binaries.addRow(QStringList{QString::number(k), QStringLiteral("bin%1.txt").arg(k)});
    // Differs from the row that is about to be highlighted. If loading a row also changed the
    // chosen binary script, this value would turn into 3.
    rig.m().Selected_Line_script = 1;
    Row r;
    r.command = "Execute_Binary_script";
    r.group = "BINARY_panel_and_Push_1";
    r.labelNo = "3";
    r.val1 = "2";
    // For a binary row the label number cell holds a row of the Binary List and no label, so "3"
    // leads to bin3.txt. Val1 is 2 here, which shows that the highlight does not come from it.
    const int row = add(r);
    click(row);
    EXPECT_EQ(binaries.listIndex(), 3);
    EXPECT_EQ(rig.m().Selected_Line_script, 1);

    binaries.deleteAllRows();
    binaries.addRow(QStringList{q("0"), q("a.txt")});
    binaries.addRow(QStringList{q("1"), q("b.txt")});
    click(row);
    EXPECT_EQ(binaries.listIndex(), -1) << "row 3 does not exist: nothing there is selected";
}

// The width "64" matches none of the known ones. Bytes, decimal and width choice then keep what
// row 0 put there, while the remaining cells, such as the label name, are loaded as usual.
TEST_F(LineEditorTest, ARowOfAnUnknownWidthKeepsTheVal1Editor)
{
    Row odd = Row::hex("64", "FF");
    odd.labelName = "odd";
    add(Row::hex("16", "12AB"));
    const int rOdd = add(odd);
    click(0);
    click(rOdd);
    EXPECT_EQ(bytes(), q("00 00 12 AB"));
    EXPECT_EQ(decimal(), q("4779"));
    EXPECT_EQ(width().listIndex(), 2);
    EXPECT_EQ(field("TextField215").text(), q("odd"));
}

// ---- row arrows, label jump, drag ----

TEST_F(LineEditorTest, AMovedSelectionBecomesTheTopVisibleRow)
{
    // The list has to be long enough below row 120 for that row to reach the top. In a short list
    // the scroll bar would stop earlier and the comparison would fail.
    addPlain(200);
    // Both ends of the link are set: row 120 carries label 150, and column 2 of label 150 names
    // row 120. The click in the label table follows the second.
    script().setCell(120, 9, q("150"));
    script().setCell(120, 2, q("End_If"));
    labels().setCell(150, 2, q("120"));
    click(60);
    rig.get<kit::UpDownArrows>("UpDownArrows1").pushDown();
    EXPECT_EQ(topRow(script()), 61);
    labels().clickCell(150, 0);
    EXPECT_EQ(rig.m().Selected_Line, 120);
    EXPECT_EQ(topRow(script()), 120);
}

TEST_F(LineEditorTest, RowArrowsMoveOneRowAndLoadItAsARowClickDoes)
{
    Row a = Row::hex("8", "A5");
    a.ticks = "1";
    Row b = Row::hex("", "4660");
    b.ticks = "2";
    b.breakMark = "ON";
    b.labelName = "second";
    add(a);
    add(b);
    add(Row::hex("32", "89ABCDEF"));
    click(0);
    auto& arrows = rig.get<kit::UpDownArrows>("UpDownArrows1");

    arrows.pushDown();
    EXPECT_EQ(rig.m().Selected_Line, 1);
    EXPECT_EQ(script().listIndex(), 1);
    EXPECT_EQ(breakMenu().listIndex(), 2);
    EXPECT_EQ(field("TextField43").text(), q("2"));
    EXPECT_EQ(field("TextField215").text(), q("second"));
    // Loaded from the new row itself, so an entry now cannot carry row 0's value into row 1.
    EXPECT_EQ(width().listIndex(), 0);
    EXPECT_EQ(decimal(), q("4660"));
    EXPECT_EQ(bytes(), q("00 00 12 34"));
    // Return without a change writes what the editor shows into row 1. It has to come back as 4660
    // in decimal, since the row has no width; with row 0's bytes still on show, 165 would have
    // been written.
    field("TextField208").typeKey(Return);
    EXPECT_EQ(cell(1, 4), q("4660"));

    arrows.pushDown();
    EXPECT_EQ(rig.m().Selected_Line, 2);
    EXPECT_EQ(decimal(), q("2309737967"));
    arrows.pushDown();
    EXPECT_EQ(rig.m().Selected_Line, 2) << "the last row stays";
    EXPECT_EQ(decimal(), q("2309737967"));

    arrows.pushUp();
    arrows.pushUp();
    EXPECT_EQ(rig.m().Selected_Line, 0);
    EXPECT_EQ(bytes(), q("00 00 00 A5"));
    arrows.pushUp();
    EXPECT_EQ(rig.m().Selected_Line, 0) << "row 0 stays";

    // Left past the end by removed rows: up comes back to the last row, down does nothing.
    rig.m().Selected_Line = 3;
    arrows.pushDown();
    EXPECT_EQ(rig.m().Selected_Line, 3);
    // Selected_Line 3 is one past the three rows. Going up does not subtract from it blindly but
    // ends at the last row, 2, which here is the same number; the rules test covers selections
    // further out.
    arrows.pushUp();
    EXPECT_EQ(rig.m().Selected_Line, 2);
    EXPECT_EQ(script().listIndex(), 2);
}

TEST_F(LineEditorTest, RowArrowsOnAnEmptyListDoNothing)
{
    field("TextField215").setText(q("kept"));
    auto& arrows = rig.get<kit::UpDownArrows>("UpDownArrows1");
    arrows.pushDown();
    arrows.pushUp();
    // Selected_Line is 0 both for the first row and for an empty list. Code that writes through it
    // therefore has to check the row count too.
    EXPECT_EQ(rig.m().Selected_Line, 0);
    EXPECT_EQ(script().listIndex(), -1);
    EXPECT_EQ(field("TextField215").text(), q("kept"));
}

TEST_F(LineEditorTest, LabelTableClickJumpsToTheLabelledRowAndLoadsIt)
{
    addPlain(5);
    Row r = Row::play("While_(Fail_count_=_0)", "A5", "4", "here");
    r.width = "8";
    add(r); // row 5
    click(2);
    // The table entry is set by hand, since the rows here are added straight to the list. Val1
    // "A5" with width 8 then shows that the target is loaded by its own width: one byte, 165.
    labels().setCell(4, 2, q("5"));

    labels().clickCell(4, 0);
    EXPECT_EQ(rig.m().Selected_Line, 5);
    EXPECT_EQ(script().listIndex(), 5);
    EXPECT_EQ(bytes(), q("00 00 00 A5"));
    EXPECT_EQ(width().listIndex(), 1);
    EXPECT_EQ(decimal(), q("165"));
    EXPECT_EQ(field("TextField215").text(), q("here"));
    EXPECT_EQ(labels().listIndex(), 4);

    // An empty column 2 names row 0.
    labels().clickCell(9, 0);
    EXPECT_EQ(rig.m().Selected_Line, 0);
    EXPECT_EQ(script().listIndex(), 0);

    // A stale entry naming no row: nothing moves.
    labels().setCell(10, 2, q("40"));
    labels().clickCell(10, 0);
    EXPECT_EQ(rig.m().Selected_Line, 0);
    EXPECT_EQ(script().listIndex(), 0);
}

TEST_F(LineEditorTest, DraggingRowsMarksTheLabelsStaleAndChangesNoCell)
{
    for (int k = 0; k < 4; ++k) {
        add(Row::hex("", k == 0 ? "10" : k == 1 ? "11" : k == 2 ? "12" : "13"));
    }
    click(1);
    ASSERT_EQ(rig.m().NEED_RELABEL, 0);
    // The second number is the gap in front of which the row is put, counted before the move. Row
    // 0 goes in front of old row 3 and so ends at index 2, giving 11, 12, 10, 13. The selected row
    // 11 moves up from 1 to 0.
    script().dragRow(0, 3);
    EXPECT_EQ(rig.m().NEED_RELABEL, 1);
    EXPECT_EQ(rig.m().Selected_Line, 0) << "the selected line goes with its row";
    EXPECT_EQ(script().listIndex(), 0);
    EXPECT_EQ(cell(0, 4), q("11"));
    EXPECT_EQ(cell(1, 4), q("12"));
    EXPECT_EQ(cell(2, 4), q("10"));
    EXPECT_EQ(cell(3, 4), q("13"));
    EXPECT_EQ(decimal(), q("11")) << "the editor is not reloaded";
}

// After a drag the highlighted row is the one every write goes to: the line editor's cells change
// in it, and a recorded row or a loaded script goes after it.
TEST_F(LineEditorTest, AfterADragEveryWriteGoesToTheHighlightedRow)
{
    struct Drag
    {
        const char* name;
        std::function<void()> drag;
        int highlighted;   // the row the list highlights afterwards
        const char* shown; // its Val1, which the line editor shows
    };
    // Returns the drag as a function to be run later, once the rows exist. The two row numbers are
    // captured by value because the parameters are gone by then. The pointer travels by the
    // distance between the centres of the two rows, measured when the drag runs.
    const auto pointerDrag = [this](int from, int onto) {
        return [this, from, onto] {
            const auto centre = [this](int row) {
                return script().view()->visualRect(script().model().index(row, 0)).center();
            };
            testsupport::RowPointer::pressMoveLetGo(script(), from, {centre(onto) - centre(from)});
        };
    };
    // Rows start as 10 to 17, so Val1 tells which row it was at first. A pointer press selects the
    // row it drags, hence 11 at index 6 in the first case. The move by program presses nothing:
    // row 3 stays selected and slides up to 2 when row 1 leaves from above it.
    const Drag drags[] = {
        {"row 3 clicked, row 1 dragged onto row 6", pointerDrag(1, 6), 6, "11"},
        {"row 3 clicked and dragged onto row 0", pointerDrag(3, 0), 0, "13"},
        {"row 1 moved below row 6 by program, row 3 left highlighted", [this] { script().dragRow(1, 7); }, 2,
         "13"},
    };
    struct Write
    {
        const char* name;
        std::function<void()> write;
        int column; // the cell changed in the highlighted row; -1: a row goes in after it
        const char* value;
    };
    // Writes of both kinds are listed: three change one cell of the selected row, two insert a row
    // after it. Each has to find its row anew after the drag, because an index remembered from
    // before would now name a different row.
    const Write writes[] = {
        {"Break", [this] { breakMenu().setListIndex(2); }, 1, "ON"},
        {"Val1", [this] { enter("TextField209", "99"); }, 4, "99"},
        {"Label Name", [this] { enter("TextField215", "moved"); }, 8, "moved"},
        {"recorded row",
         [this] {
             script::record::Recorder::record(rig.context(), {q("NEW"), QString(), q(Reg)});
         },
         -1, "NEW"},
        {"Load Script",
         [this] {
             // The path is queued before the button is pushed, since the fake dialog must have its
             // answer ready when loading asks for a file. The line in the file begins with the
             // Break cell, so NEW ends up in column 2 of the list.
             rig.fakes.dialogs.queueOpenPath(
                 rig.fakes.folder.writeFile(q("one.txt"), "OFF,NEW,XX,,,,,,,G,\n"));
             rig.get<kit::PushButton>("PushButton17").push();
         },
         -1, "NEW"},
    };
    for (const Drag& d : drags)
        for (const Write& w : writes) {
            SCOPED_TRACE(std::string(d.name) + ", then " + w.name);
            script().deleteAllRows();
            // The list is filled afresh for each pair of drag and write, so that no earlier pair
            // shows through. The pointer from qPrintable is valid until the end of the statement,
            // and add() has copied the text by then.
            for (int k = 0; k < 8; ++k)
                add(Row::hex("", qPrintable(QString::number(10 + k))));
            click(3);
            d.drag();
            ASSERT_EQ(script().listIndex(), d.highlighted);
            ASSERT_EQ(decimal(), q(d.shown)) << "the line editor shows the highlighted row";
            // Taken between the drag and the write. The new order of the rows is then part of the
            // starting point, and a difference found later comes from the write alone.
            const QStringList before = [&] {
                QStringList rows;
                for (int r = 0; r < script().listCount(); ++r)
                    rows << script().rowCells(r).join(',');
                return rows;
            }();
            w.write();
            if (w.column >= 0) {
                EXPECT_EQ(cell(d.highlighted, w.column), q(w.value));
                // Compares the other rows in full, so a write that reaches the right row and a
                // second one as well is still noticed.
                for (int r = 0; r < script().listCount(); ++r)
                    EXPECT_TRUE(r == d.highlighted || script().rowCells(r).join(',') == before.at(r))
                        << "row " << r;
            } else {
                // Eight rows plus the new one. It must stand right after the highlighted row,
                // which itself stays where it was and keeps its Val1.
                ASSERT_EQ(script().listCount(), 9);
                EXPECT_EQ(cell(d.highlighted + 1, 2), q(w.value));
                EXPECT_EQ(cell(d.highlighted, 4), q(d.shown));
            }
        }
}

// Let go on the row it was pressed on, however the pointer moved between, the press is a click:
// the row is loaded as a click loads it, nothing moves and the labels stay as they were. Dragged
// down the rows and let go off the list, the press is the click it began as.
TEST_F(LineEditorTest, APressLetGoOnItsRowOrOffTheListIsAClickThatMarksNothing)
{
    for (const char* value : {"10", "11", "12", "13"})
        add(Row::hex("", value));
    const QWidget* tabs = rig.get<kit::TabPanel>("TabPanel1").widget();
    // Where the pointer ends, in the list's own coordinates.
    const auto overTheTabs = [tabs](const QWidget& list) {
        return list.mapFromGlobal(tabs->mapToGlobal(tabs->rect().center()));
    };
    const auto above = [](const QWidget& list) { return QPoint(list.width() / 2, -4); };
    const auto beside = [](const QWidget& list) { return QPoint(list.width() + 20, list.height() / 2); };
    // Moves are offsets from the press on row 2. Two pixels stay below the distance at which a
    // drag begins, 40 pixels sideways pass it but stay in the row, and 20 pixels down start a
    // movement over the rows. Where letGoAt is set, it adds a last point outside the list.
    const struct
    {
        const char* name;
        std::vector<QPoint> moves;
        std::function<QPoint(const QWidget& list)> letGoAt = {};
    } presses[] = {
        {"still", {}},
        {"2 px down", {{0, 2}}},
        {"along the row, past the drag distance", {{40, 0}}},
        {"down the rows and on over the tab panel", {{0, 20}}, overTheTabs},
        {"down the rows and on above the list", {{0, 20}}, above},
        {"down the rows and on beside the list", {{0, 20}}, beside},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        // Puts the selection back on row 0, so that finding row 2 selected and loaded afterwards
        // is the effect of this press and not of the case before.
        click(0);
        ASSERT_EQ(rig.m().NEED_RELABEL, 0);
        std::vector<QPoint> moves = p.moves;
        // The end point depends on where the widgets really lie, so it is worked out here and not
        // in the table. It is turned into an offset from row 2, like the other moves.
        if (p.letGoAt)
            moves.push_back(
                testsupport::RowPointer::moveTo(script(), 2, *script().view(), p.letGoAt(*script().view())));
        testsupport::RowPointer::pressMoveLetGo(script(), 2, moves);
        EXPECT_EQ(rig.m().NEED_RELABEL, 0);
        EXPECT_EQ(rig.m().Selected_Line, 2);
        EXPECT_EQ(script().selectedRows(), std::vector<int>{2});
        EXPECT_EQ(decimal(), q("12")) << "the row is loaded";
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(cell(r, 4), QString::number(10 + r)) << "row " << r;
        EXPECT_TRUE(messages().isEmpty());
    }
}

// ---- double-click jumps ----

class LineEditorBlockTest : public LineEditorTest
{
protected:
    // The base set-up comes first because it opens the rig whose lists are filled here. Three
    // plain rows, the opening row and eight more plain rows put End_While at index 12, and the two
    // label table entries must name exactly these rows for the jumps to work.
    void SetUp() override
    {
        LineEditorTest::SetUp();
        addPlain(3);
        add(Row::play("While_(TREG0_<>_TREG1)", "80", "6", "loop")); // row 3
        addPlain(8);
        add(Row::play("End_While", "76", "7", "loop_end")); // row 12
        labels().setCell(6, 2, q("3"));
        labels().setCell(7, 2, q("12"));
    }
    // The list's doubleClick() takes no row and acts on the current one, so the row is clicked
    // first, as the first press of a real double-click would do.
    void doubleClick(int row)
    {
        click(row);
        script().doubleClick();
    }
};

TEST_F(LineEditorBlockTest, DoubleClickJumpsBetweenTheTwoRowsOfABlock)
{
    // The jump takes the row's label 6, finds its partner 7 and reads column 2 of label 7, which
    // names row 12. The way back runs 7, 6, row 3.
    doubleClick(3);
    EXPECT_EQ(rig.m().Selected_Line, 12);
    EXPECT_EQ(script().listIndex(), 12);
    EXPECT_EQ(labels().listIndex(), 7);
    EXPECT_EQ(field("TextField215").text(), q("loop_end")) << "the editor shows the row it will write";
    EXPECT_EQ(field("TextField216").text(), q("7"));

    doubleClick(12);
    EXPECT_EQ(rig.m().Selected_Line, 3);
    EXPECT_EQ(labels().listIndex(), 6);
    EXPECT_EQ(field("TextField215").text(), q("loop"));
}

// Rows 3 and 12 are the block; label 6 names row 3 and label 7 row 12.
TEST_F(LineEditorBlockTest, JumpsKeepTheOtherSelectedRowsAndTheRowArrowsDoNot)
{
    using Rows = std::vector<int>;
    enum class Move { DoubleClick, LabelSeven, ArrowDown };
    // A jump replaces the row it leaves by the row it reaches: with 1, 3 and 7 selected, going
    // from 3 to 12 gives 1, 7, 12. From 12 to 3 the target is already selected, so 3 and 5 remain.
    // An arrow drops the other rows and selects its target alone.
    const struct
    {
        const char* name;
        int from;
        Rows others; // selected besides the row clicked last
        Move move;
        int to;
        Rows selectedAfter;
    } cases[] = {
        {"double-click on the opening row", 3, {1, 7}, Move::DoubleClick, 12, {1, 7, 12}},
        {"double-click on the closing row", 12, {3, 5}, Move::DoubleClick, 3, {3, 5}},
        {"label table click", 5, {0}, Move::LabelSeven, 12, {0, 12}},
        {"row arrow", 3, {1, 7}, Move::ArrowDown, 4, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting row is clicked before the others are added to the selection. The move
        // starts from the clicked row, and adding rows must not change that.
        click(c.from);
        for (int row : c.others)
            script().setSelected(row, true);
        switch (c.move) {
        case Move::DoubleClick:
            script().doubleClick();
            break;
        case Move::LabelSeven:
            labels().clickCell(7, 0);
            break;
        case Move::ArrowDown:
            rig.get<kit::UpDownArrows>("UpDownArrows1").pushDown();
            break;
        }
        EXPECT_EQ(rig.m().Selected_Line, c.to);
        EXPECT_EQ(script().selectedRows(), c.selectedAfter);
    }
}

TEST_F(LineEditorBlockTest, AnEditAfterAJumpKeepsEachRowItsOwnValues)
{
    doubleClick(3);
    // Both fields are ended without a change, so row 12 gets back its own loop_end and 76. If the
    // jump had moved the selection without loading the row, loop and 80 from row 3 would be
    // written into it.
    field("TextField215").typeKey(Return);
    field("TextField209").typeKey(Return);
    EXPECT_EQ(cell(12, 8), q("loop_end"));
    EXPECT_EQ(cell(12, 4), q("76"));
    EXPECT_EQ(cell(3, 8), q("loop"));
    EXPECT_EQ(cell(3, 4), q("80"));
}

TEST_F(LineEditorBlockTest, RowsThatAreNoJumpRowsOrNameNoPartnerStay)
{
    const int rIf = add(Row::play("If_True_then_Execute_Below", "99", "8"));
    // Label 8's partner 9 is given a valid target, row 3. The two rows with label 8 that follow
    // could thus jump, and they stay because of their code or their group, not for want of a
    // target.
    labels().setCell(9, 2, q("3"));
    doubleClick(rIf);
    EXPECT_EQ(rig.m().Selected_Line, rIf);

    Row other;
    other.val1 = "80";
    other.labelNo = "8";
    const int rOther = add(other);
    doubleClick(rOther);
    EXPECT_EQ(rig.m().Selected_Line, rOther) << "code 80 of another command group";

    labels().setCell(16382, 2, q("999"));
    const int rFar = add(Row::play("End_While", "76", "16383")); // partner 16382
    doubleClick(rFar);
    EXPECT_EQ(rig.m().Selected_Line, rFar) << "the table names a row that is gone";

    // The label table ends at 16383, so partner 16384 has no entry to read. The case before
    // differs: there the entry exists but names row 999, which the list does not have.
    const int rOutside = add(Row::play("End_While", "76", "16385")); // partner 16384, past the table
    doubleClick(rOutside);
    EXPECT_EQ(rig.m().Selected_Line, rOutside);
}

TEST_F(LineEditorBlockTest, ScriptEndsJumpToEachOtherAndAnEmptyLabelUsesLabelOne)
{
    const int rStart = add(Row::play("Start_of_script", "103", "0"));
    const int rEnd = add(Row::play("end_of_script", "", "1"));
    labels().setCell(0, 2, QString::number(rStart));
    labels().setCell(1, 2, QString::number(rEnd));
    doubleClick(rStart);
    EXPECT_EQ(rig.m().Selected_Line, rEnd);
    doubleClick(rEnd);
    EXPECT_EQ(rig.m().Selected_Line, rStart);

    // An empty label number counts as 0, whose partner is 1, so the jump ends at the row that
    // label 1 names.
    doubleClick(add(Row::play("Go_to_label", "76", "")));
    EXPECT_EQ(rig.m().Selected_Line, rEnd) << "label 1's row";
}

TEST_F(LineEditorTest, DoubleClickOnACharacterRowShowsTheEntryOnTheLcdTab)
{
    auto& characters = rig.get<kit::Listbox>("Listbox4");
    // Tops the list up to five entries, so that entry 3 exists whatever the rig starts with.
    while (characters.listCount() < 5)
        characters.addRow(QStringList{QString::number(characters.listCount()), q("x")});
    characters.setCell(3, 1, q("Entry three"));
    auto& tabs = rig.get<kit::TabPanel>("TabPanel1");
    // Goes to another tab without running its handler, so the later change to tab 8 is a real one
    // and the preparation has no side effects.
    tabs.setValue(0, kit::Fire::Never);
    Row r;
    r.command = "Select_LCD_Char_from_List";
    r.group = "LCD_panel_and_Push_0";
    r.val1 = "3";
    const int row = add(r);
    click(row);
    // Chooses a different entry first. If entry 3 were already chosen, the double-click would
    // change nothing and there would be no choice to record.
    characters.clickCell(1, 1);
    // While recording, the entry it changes is recorded as a click on it.
    rig.m().RECORD_AUTO_PLAY = 1;
    script().doubleClick();
    EXPECT_EQ(tabs.value(), 8);
    EXPECT_EQ(rig.m().Selected_LCD_Line, 3);
    EXPECT_EQ(characters.listIndex(), 3);
    // The entry shown chosen is the one "Set char." writes.
    EXPECT_EQ(rig.m().Selected_LCD_char, q("Entry three"));
    EXPECT_EQ(rig.m().Char_Len, 11);
    EXPECT_TRUE(rig.m().Temp_LCD_4C_stream.startsWith(q("4C454C6E")));
    // Recorded, the tab change and the entry chosen.
    ASSERT_EQ(script().listCount(), row + 3);
    EXPECT_EQ(cell(row + 1, 2), q("TabPanel_is_LCD"));
    EXPECT_EQ(cell(row + 2, 2), q("Select_LCD_Char_from_List"));
    EXPECT_EQ(cell(row + 2, 4), q("3"));

    // The entry already in force, or one the list does not have, records nothing.
    click(row);
    script().doubleClick();
    EXPECT_EQ(script().listCount(), row + 3);
    script().setCell(row, 4, q("4000"));
    script().doubleClick();
    EXPECT_EQ(script().listCount(), row + 3);
    EXPECT_EQ(rig.m().Selected_LCD_Line, 3);
    EXPECT_EQ(characters.listIndex(), 3);
    EXPECT_EQ(rig.m().Selected_LCD_char, q("Entry three"));
}

// ---- Val1 byte fields ----

TEST_F(LineEditorTest, ByteFieldEntryWritesTheRowInItsOwnForm)
{
    // The row receives the bytes of its own width, two digits each: "7" becomes 07, and the case
    // of "ab" is kept. Without a width the decimal value is written, so 1F gives 31. In the last
    // case the 8-bit row takes 34 alone, while the decimal field counts all four bytes, 0x1234 =
    // 4660.
    const struct
    {
        const char* width;
        const char* fields[4];
        const char* typedField;
        const char* cell;
        const char* decimal;
    } cases[] = {
        {"8", {"00", "00", "00", "7"}, "TextField208", "07", "7"},
        {"16", {"00", "00", "12", "34"}, "TextField207", "1234", "4660"},
        {"16", {"00", "00", "12", "34"}, "TextField208", "1234", "4660"},
        {"32", {"80", "00", "00", "00"}, "TextField205", "80000000", "2147483648"},
        {"32", {"FF", "FF", "FF", "FF"}, "TextField206", "FFFFFFFF", "4294967295"},
        {"8", {"00", "00", "00", "ab"}, "TextField208", "ab", "171"},
        {"", {"00", "00", "00", "1F"}, "TextField208", "31", "31"},
        {"8", {"00", "00", "12", "34"}, "TextField207", "34", "4660"},
    };
    for (const auto& c : cases) {
        const int row = add(Row::hex(c.width, "00"));
        click(row);
        setBytes(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
        field(c.typedField).typeKey(Return);
        EXPECT_EQ(cell(row, 4), q(c.cell)) << c.width << " " << c.typedField;
        EXPECT_EQ(decimal(), q(c.decimal)) << c.width << " " << c.typedField;
        EXPECT_EQ(cell(row, 11), q(c.width));
    }
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(field("TextField208").text(), q("34"));
}

TEST_F(LineEditorTest, ARejectedByteEntryShowsTheMessageAndWritesNothing)
{
    const int row = add(Row::hex("8", "5A"));
    // A byte is one or two plain hex digits. A blank, a third digit or full-width digits are
    // refused. An empty field is set to 0, while the other refused texts stay on show so that the
    // user can correct them.
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {{"", "0"}, {"123", "123"}, {"G1", "G1"}, {" 7", " 7"}, {"１２", "１２"}};
    for (const auto& c : cases) {
        click(row);
        rig.fakes.dialogs.clear();
        enter("TextField208", c.typed, Tab);
        EXPECT_EQ(messages(), QStringList{NumberFault}) << c.typed;
        EXPECT_EQ(field("TextField208").text(), q(c.kept));
        EXPECT_EQ(cell(row, 4), q("5A")) << c.typed;
    }
    // The decimal follows the fields all the same: "123" reads as 0x123.
    click(row);
    enter("TextField208", "123");
    EXPECT_EQ(decimal(), q("291"));
}

TEST_F(LineEditorTest, AByteEntryIsNotWrittenWhileASiblingOfTheWidthHoldsNoByte)
{
    const int row = add(Row::hex("32", "1234"));
    click(row); // fields 12, 34, "", ""
    // AB itself is a valid byte, but a 32-bit row needs four of them and the two low fields are
    // still empty. The row is left as it was, so it cannot end up with fewer digits than its width
    // asks for.
    enter("TextField205", "AB");
    EXPECT_EQ(cell(row, 4), q("1234"));
    EXPECT_EQ(messages(), QStringList{NumberFault});
    rig.fakes.dialogs.clear();
    // This entry still leaves the lowest field empty. Just the next one completes the value, and
    // the row then gets AB, 34, 00 and 01 at once, including the AB that was typed earlier.
    enter("TextField207", "00");
    enter("TextField208", "01");
    EXPECT_EQ(cell(row, 4), q("AB340001"));

    // A field outside a narrower width does not matter.
    const int rNarrow = add(Row::hex("8", "01"));
    click(rNarrow);
    field("TextField205").setText(q("XYZ"));
    rig.fakes.dialogs.clear();
    enter("TextField208", "02");
    EXPECT_EQ(cell(rNarrow, 4), q("02"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LineEditorTest, OtherKeysAndAnEmptyListWriteNothing)
{
    field("TextField208").setText(q("7"));
    // An ordinary key is added to the text and nothing more: 7A is a valid byte by now, yet the
    // decimal stays at 0 until the entry is ended.
    field("TextField208").typeKey(q("A"));
    EXPECT_EQ(field("TextField208").text(), q("7A"));
    EXPECT_EQ(decimal(), q("0"));
    // An empty list: the decimal is recomputed, nothing else.
    field("TextField208").setText(q("1F"));
    field("TextField208").typeKey(Return);
    EXPECT_EQ(decimal(), q("31"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(script().listCount(), 0);
}

// ---- Val1 decimal field and width choice ----

TEST_F(LineEditorTest, DecimalEntryWritesTheRowInItsOwnForm)
{
    // Without a width the row takes the text exactly as typed, even "12.9" or "abc". With a width
    // it takes the low bytes as hex: 12.9 is cut to 12 and gives 000C, 300 is 0x12C and leaves 2C
    // in 8 bits, -1 leaves FF. The prefix &h marks hex input, so &h10 is sixteen.
    const struct
    {
        const char* width;
        const char* typed;
        const char* bytes;
        const char* cell;
    } cases[] = {
        {"", "4294967295", "FF FF FF FF", "4294967295"},
        {"32", "4294967295", "FF FF FF FF", "FFFFFFFF"},
        {"", "-1", "FF FF FF FF", "-1"},
        {"8", "-1", "FF FF FF FF", "FF"},
        {"", "12.9", "00 00 00 0C", "12.9"},
        {"16", "12.9", "00 00 00 0C", "000C"},
        {"", "abc", "00 00 00 00", "abc"},
        {"", "", "00 00 00 00", ""},
        {"", "&h10", "00 00 00 10", "&h10"},
        {"8", "300", "00 00 01 2C", "2C"},
    };
    for (const auto& c : cases) {
        const int row = add(Row::hex(c.width, "7"));
        click(row);
        enter("TextField209", c.typed);
        EXPECT_EQ(bytes(), q(c.bytes)) << c.width << " " << c.typed;
        EXPECT_EQ(cell(row, 4), q(c.cell)) << c.width << " " << c.typed;
        EXPECT_EQ(decimal(), q(c.typed));
        EXPECT_EQ(rig.m().Prebious_val_str_Val1, q(c.typed));
    }
    EXPECT_TRUE(messages().isEmpty());
    // Written whatever the width choice shows: 300 on an 8-bit row left the upper fields disabled.
    EXPECT_EQ(enabledBytes(), q("0001"));
}

TEST_F(LineEditorTest, ADecimalAbove32BitsIsRefusedAndTheLastAcceptedTextComesBack)
{
    const int row = add(Row::hex("", "5"));
    click(row);
    // This is 2 to the power 32, one more than four bytes can hold. Loading the row did not count
    // as an accepted entry, so the field becomes empty and the bytes zero, while the row keeps its
    // 5.
    enter("TextField209", "4294967296", Tab);
    EXPECT_EQ(messages(), QStringList{NumberFault});
    EXPECT_EQ(decimal(), QString()) << "nothing accepted yet";
    EXPECT_EQ(bytes(), q("00 00 00 00"));
    EXPECT_EQ(cell(row, 4), q("5"));

    enter("TextField209", "77");
    rig.get<kit::UpDownArrows>("UpDownArrows11").pushUp(); // the arrows set the last accepted text too
    // The exponent form is understood as a number, here ten billion, and is refused for its size.
    // The field returns to 78, the arrow's result, and not to the 77 typed before it.
    enter("TextField209", "1e10");
    EXPECT_EQ(decimal(), q("78"));
    EXPECT_EQ(cell(row, 4), q("78"));
    EXPECT_EQ(rig.m().Prebious_val_str_Val1, q("78"));
}

TEST_F(LineEditorTest, DecimalEntryWithAnEmptyListStillBecomesTheLastAccepted)
{
    // Remembering the accepted text does not depend on a row being there to write to. A later
    // refused entry can therefore fall back on it even when the list is empty.
    enter("TextField209", "12");
    EXPECT_EQ(rig.m().Prebious_val_str_Val1, q("12"));
    EXPECT_EQ(bytes(), q("00 00 00 0C"));
    field("TextField209").typeKey(q("5"));
    EXPECT_EQ(rig.m().Prebious_val_str_Val1, q("12")) << "only Return or Tab";
}

TEST_F(LineEditorTest, WidthChoiceEnablesTheFieldsOfItsWidthAndClearsTheOthers)
{
    const int row = add(Row::hex("32", "89ABCDEF"));
    click(row);
    // Choosing 8 bits keeps the lowest byte and sets the fields it disables to 00. Neither the
    // decimal nor the row follows, so the full value 89ABCDEF is still in the cell until an entry
    // or an arrow writes it.
    width().setListIndex(1);
    EXPECT_EQ(bytes(), q("00 00 00 EF"));
    EXPECT_EQ(enabledBytes(), q("0001"));
    EXPECT_EQ(decimal(), q("2309737967")) << "not recomputed";
    EXPECT_EQ(cell(row, 4), q("89ABCDEF"));
    width().setListIndex(3);
    EXPECT_EQ(enabledBytes(), q("1111"));
    // Put into the highest field so that the next choice has something to clear. Going to 16 bits
    // has to reset it.
    field("TextField205").setText(q("12"));
    width().setListIndex(2);
    EXPECT_EQ(bytes(), q("00 00 00 EF"));
    EXPECT_EQ(enabledBytes(), q("0011"));
    field("TextField206").setText(q("34"));
    width().setListIndex(0);
    // Choosing "Width" by hand disables the four fields. Loading a decimal row shows the same
    // choice but leaves them enabled, so the state of the fields cannot be told from the choice
    // alone.
    EXPECT_EQ(enabledBytes(), q("0000"));
    EXPECT_EQ(bytes(), q("00 34 00 EF")) << "Width clears nothing";
    EXPECT_TRUE(field("TextField209").enabled());
    EXPECT_EQ(cell(row, 11), q("32"));
}

TEST_F(LineEditorTest, PointingAtTheWidthChoiceGreysItOut)
{
    width().fire(QStringLiteral("MouseEnter"));
    EXPECT_FALSE(width().enabled());
    width().fire(QStringLiteral("MouseExit"));
    EXPECT_TRUE(width().enabled());
}

// ---- Val1 arrows ----

TEST_F(LineEditorTest, ArrowsStepTheShownValueAndWriteTheRowInItsOwnForm)
{
    // The value wraps at the width shown by the choice, but the cell is written in the row's own
    // width. With 32 bits chosen, 511 goes up to 512, and an 8-bit row gets its low byte 00.
    // UpDownArrows10 doubles or halves: 40000 doubled is 80000, less 65536 gives 14464 in 16 bits.
    const struct
    {
        const char* width;
        int choice; // what the width choice shows when the arrow is pressed
        const char* start;
        const char* arrows;
        bool up;
        const char* bytes;
        const char* decimal;
        const char* cell;
    } cases[] = {
        {"", 0, "100", "UpDownArrows11", true, "00 00 00 65", "101", "101"},
        {"16", 2, "4464", "UpDownArrows11", true, "00 00 11 71", "4465", "1171"},
        {"8", 3, "511", "UpDownArrows11", true, "00 00 02 00", "512", "00"},
        {"8", 1, "0", "UpDownArrows11", false, "00 00 00 FF", "255", "FF"},
        {"32", 3, "0", "UpDownArrows11", false, "FF FF FF FF", "4294967295", "FFFFFFFF"},
        {"16", 2, "40000", "UpDownArrows10", true, "00 00 38 80", "14464", "3880"},
        {"32", 3, "4294967295", "UpDownArrows10", true, "FF FF FF FE", "4294967294", "FFFFFFFE"},
        {"", 0, "1234", "UpDownArrows10", true, "00 00 09 A4", "2468", "2468"},
        {"8", 2, "300", "UpDownArrows10", true, "00 00 02 58", "600", "58"},
        {"32", 3, "4294967295", "UpDownArrows10", false, "7F FF FF FF", "2147483647", "7FFFFFFF"},
        {"8", 1, "abc", "UpDownArrows10", true, "00 00 00 00", "0", "00"},
    };
    for (const auto& c : cases) {
        const int row = add(Row::hex(c.width, "00"));
        click(row);
        // Set after the click, because the click sets the choice from the row. The start value
        // follows last and goes into the decimal field, which is the number the arrow steps from.
        width().setListIndex(c.choice);
        field("TextField209").setText(q(c.start));
        auto& arrows = rig.get<kit::UpDownArrows>(c.arrows);
        if (c.up)
            arrows.pushUp();
        else
            arrows.pushDown();
        EXPECT_EQ(bytes(), q(c.bytes)) << c.width << " " << c.start << " " << c.arrows;
        EXPECT_EQ(decimal(), q(c.decimal)) << c.width << " " << c.start << " " << c.arrows;
        EXPECT_EQ(cell(row, 4), q(c.cell)) << c.width << " " << c.start << " " << c.arrows;
        EXPECT_EQ(rig.m().Prebious_val_str_Val1, q(c.decimal));
    }
}

// A byte or decimal typed without Return is taken as its Return would take it, into the row too,
// and the arrow steps from there; one its Return refuses is stepped from nowhere.
TEST_F(LineEditorTest, ArrowsTakeATextTypedWithoutReturnFirst)
{
    const struct
    {
        const char* what;
        const char* width;
        const char* val1;
        // The order matters, as the text typed last counts. In the third case the byte 20 makes 32
        // and the arrow 33. If the 300 had been taken first, its upper byte 01 would have stayed
        // and the result would be 01 21.
        std::vector<std::pair<const char*, const char*>> typed; // in the order typed, none ended
        const char* bytes;
        const char* decimal;
        const char* cell;
        bool refused;
    } cases[] = {
        {"the [7:0] byte", "8", "10", {{"TextField208", "5A"}}, "00 00 00 5B", "91", "5B", false},
        {"the decimal", "16", "0010", {{"TextField209", "300"}}, "00 00 01 2D", "301", "012D", false},
        {"the decimal, then a byte: the byte is the later",
         "16",
         "0010",
         {{"TextField209", "300"}, {"TextField208", "20"}},
         "00 00 00 21",
         "33",
         "0021",
         false},
        {"a byte that is no byte", "8", "10", {{"TextField208", "G1"}}, "00 00 00 G1", "0", "10", true},
    };
    for (const auto& c : cases) {
        rig.fakes.dialogs.clear();
        const int row = add(Row::hex(c.width, c.val1));
        click(row);
        // Types without Return or Tab, so the entry is still open when the arrow is pushed and the
        // arrow itself has to take it.
        for (const auto& [name, text] : c.typed)
            rig.type(name, q(text));
        rig.get<kit::UpDownArrows>("UpDownArrows11").pushUp();
        EXPECT_EQ(bytes(), q(c.bytes)) << c.what;
        EXPECT_EQ(decimal(), q(c.decimal)) << c.what;
        EXPECT_EQ(cell(row, 4), q(c.cell)) << c.what;
        EXPECT_EQ(messages(), c.refused ? QStringList{NumberFault} : QStringList{}) << c.what;
    }
}

TEST_F(LineEditorTest, ArrowsOnAnEmptyListOnlyChangeTheFields)
{
    // A marker that the arrow must leave alone. With no row to write to, an arrow does not replace
    // the last accepted text, unlike a decimal entry, which does so even on an empty list.
    rig.m().Prebious_val_str_Val1 = q("9");
    field("TextField209").setText(q("0"));
    rig.get<kit::UpDownArrows>("UpDownArrows11").pushDown();
    // 0 minus 1 wraps to the largest 32-bit number, where an 8-bit choice would give 255.
    EXPECT_EQ(decimal(), q("4294967295")) << "\"Width\" counts as 32 bits";
    EXPECT_EQ(bytes(), q("FF FF FF FF"));
    EXPECT_EQ(rig.m().Prebious_val_str_Val1, q("9"));
}

// ---- Break, label name, label number ----

TEST_F(LineEditorTest, BreakChoiceWritesTheSelectedRow)
{
    addPlain(5);
    click(4);
    breakMenu().setListIndex(2);
    EXPECT_EQ(cell(4, 1), q("ON"));
    breakMenu().setListIndex(0);
    EXPECT_EQ(cell(4, 1), q("OFF"));
    // Switches to ON in between, so that the OFF read afterwards was written by choice 1 and is
    // not left over from choice 0.
    breakMenu().setListIndex(2);
    breakMenu().setListIndex(1);
    EXPECT_EQ(cell(4, 1), q("OFF"));
    EXPECT_EQ(cell(3, 1), q("OFF"));

    // Five rows exist, so index 9 names none of them. The choice must be dropped rather than
    // written to the last or the first row.
    rig.m().Selected_Line = 9; // names no row
    breakMenu().setListIndex(2);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(cell(k, 1), q("OFF"));
}

TEST_F(LineEditorTest, LabelNameGoesIntoTheRowAndTheLabelTable)
{
    addPlain(5);
    add(Row::play("While_(Fail_count_=_0)", "76", "6")); // row 5
    for (const QString& key : {Return, Tab}) {
        click(5);
        // Moves the highlight in the label table away from label 6, which the click had set.
        // Finding it on 6 again shows that the name entry selects the label it has just named.
        labels().setListIndex(0);
        enter("TextField215", key == Return ? "loop_a" : "loop_b", key);
        const QString name = key == Return ? q("loop_a") : q("loop_b");
        EXPECT_EQ(cell(5, 8), name);
        EXPECT_EQ(labels().cell(6, 1), name);
        EXPECT_EQ(labels().listIndex(), 6);
    }
    click(5);
    // An empty name is accepted and clears both places, which is how a label loses its name.
    enter("TextField215", "");
    EXPECT_EQ(cell(5, 8), QString());
    EXPECT_EQ(labels().cell(6, 1), QString());

    // Typing without Return or Tab changes nothing, and another row's click reloads the field.
    field("TextField215").setText(q("draft"));
    field("TextField215").typeKey(q("x"));
    click(0);
    EXPECT_EQ(cell(5, 8), QString());
    EXPECT_EQ(field("TextField215").text(), QString());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LineEditorTest, OnlyALabelNumberReachesTheLabelTable)
{
    // The name is written into the row in each of these cases, but the label table must stay
    // untouched. An empty number would otherwise count as 0 and name label 0, and the binary row's
    // 3 would name label 3, although it refers to a different list.
    const struct
    {
        const char* command;
        const char* group;
        const char* labelNo;
    } cases[] = {
        {"REG_Write", Reg, ""},                                    // no label: label 0 stays unnamed
        {"Execute_Binary_script", "BINARY_panel_and_Push_1", "3"}, // a Binary List number
        {"End_If", Play, "16384"},                                 // past the table
        {"End_If", Play, "-1"},
    };
    for (const auto& c : cases) {
        Row r;
        r.command = c.command;
        r.group = c.group;
        r.labelNo = c.labelNo;
        const int row = add(r);
        click(row);
        enter("TextField215", "named");
        EXPECT_EQ(cell(row, 8), q("named")) << c.command << " " << c.labelNo;
    }
    // Goes through the whole table, so a name that landed on some unexpected label is found too.
    // ASSERT stops at the first one instead of reporting thousands of rows.
    for (int label = 0; label < labels().listCount(); ++label)
        ASSERT_EQ(labels().cell(label, 1), QString()) << label;
}

TEST_F(LineEditorTest, ALabelNameWithACommaIsRefused)
{
    const int row = add(Row::play("End_While", "76", "7", "old"));
    click(row);
    // Script files separate their cells with commas, so a comma in a name would split it and shift
    // the cells after it. The entry is refused as a whole, and the field shows the row's name
    // again.
    enter("TextField215", "a,b");
    EXPECT_EQ(messages(), QStringList{ValueFault});
    EXPECT_EQ(cell(row, 8), q("old"));
    EXPECT_EQ(labels().cell(7, 1), QString());
    EXPECT_EQ(field("TextField215").text(), q("old"));
}

TEST_F(LineEditorTest, LabelNameAndNumberFieldsWriteNothingWithoutARow)
{
    // Selected_Line is 0 here although there is no row 0. The name must not reach label 0 by that
    // route; the text simply stays in the field.
    enter("TextField215", "lonely");
    EXPECT_EQ(labels().cell(0, 1), QString());
    EXPECT_EQ(field("TextField215").text(), q("lonely"));

    Row r;
    r.labelNo = "4";
    const int row = add(r);
    click(row);
    // The false results show that the field does not take the keys. Neither the digit nor Return
    // changes the field or the row, so a label number cannot be edited from here.
    EXPECT_FALSE(field("TextField216").typeKey(q("9")));
    EXPECT_FALSE(field("TextField216").typeKey(Return));
    EXPECT_EQ(cell(row, 9), q("4"));
    EXPECT_EQ(field("TextField216").text(), q("4")) << "read-only";
}

} // namespace
