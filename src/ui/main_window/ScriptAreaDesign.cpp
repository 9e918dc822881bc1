/*
 * Describes the script area as data: functions return lists of design records, and nothing here
 * creates a control or handles an event. A record holds a control's place, size, text, starting
 * properties, event names and focus index, and where it ends in kit::into it is tied to the
 * pointer in WindowPages through which other code reaches the control. Most records are written
 * out by hand, while the Val1 byte fields and the replay buttons are worked out from small
 * constant tables. The command menu's texts come from one shared list, whose positions are part of
 * the script format. Columns, menu items and segments are addressed by index elsewhere, so their
 * order matters more than their wording or position suggests.
 */
#include "ui/main_window/DesignTables.h"

#include "kit/CheckBox.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/SegmentedControl.h"
#include "kit/TextField.h"
#include "kit/Timer.h"

namespace ui::design {

using kit::Kind;

// Scripts store the chosen index, so every item keeps its place, dash lines included. Item 105 is
// spelt with underscores, unlike its neighbours; the interpreter matches that spelling.
const std::vector<std::string>& commandMenuItems()
{
    // The parentheses matter: they ask for 34 copies of the dash, while braces would make a
    // two-character string from the characters 34 and '-'. It must be declared before the list,
    // which copies it into each separator place.
    static const std::string dash(34, '-');
    // The places follow a pattern that helps when checking an index. A comparison block runs <>,
    // =, >, >=, <, <=, so with TREG0 against TREG1 starting at 13, "TREG0 < TREG1" is 13 + 4 = 17.
    // Blocks up to 74 start 7 apart because a dash line follows each, but the "previous Val1"
    // blocks from 131 start 6 apart. The Next_Val1 groups start 5 apart from 105: the whole
    // register, then its bytes from the top, so TREG2[15:8] is 115 + 3 = 118. A new item can only
    // go after 156 without moving a stored index.
    static const std::vector<std::string> items = {
        "Select : Add / Remove command", // 0
        dash,
        "Add Binary script",
        dash,
        "Fail_count = 0",
        dash,
        "If TREG0 <> Selected IREG then Fail",
        "If TREG0 = Selected IREG then Fail",
        "If TREG0 > Selected IREG then Fail",
        "If TREG0 >= Selected IREG then Fail",
        "If TREG0 < Selected IREG then Fail", // 10
        "If TREG0 <= Selected IREG then Fail",
        dash,
        "If TREG0 <> TREG1 then Fail",
        "If TREG0 = TREG1 then Fail",
        "If TREG0 > TREG1 then Fail",
        "If TREG0 >= TREG1 then Fail",
        "If TREG0 < TREG1 then Fail",
        "If TREG0 <= TREG1 then Fail",
        dash,
        "If TREG0 <> TREG2 then Fail", // 20
        "If TREG0 = TREG2 then Fail",
        "If TREG0 > TREG2 then Fail",
        "If TREG0 >= TREG2 then Fail",
        "If TREG0 < TREG2 then Fail",
        "If TREG0 <= TREG2 then Fail",
        dash,
        "If TREG0 <> TREG3 then Fail",
        "If TREG0 = TREG3 then Fail",
        "If TREG0 > TREG3 then Fail",
        "If TREG0 >= TREG3 then Fail", // 30
        "If TREG0 < TREG3 then Fail",
        "If TREG0 <= TREG3 then Fail",
        dash,
        "If TREG1 <> Selected IREG then Fail",
        "If TREG1 = Selected IREG then Fail",
        "If TREG1 > Selected IREG then Fail",
        "If TREG1 >= Selected IREG then Fail",
        "If TREG1 < Selected IREG then Fail",
        "If TREG1 <= Selected IREG then Fail",
        dash, // 40
        "If TREG1 <> TREG2 then Fail",
        "If TREG1 = TREG2 then Fail",
        "If TREG1 > TREG2 then Fail",
        "If TREG1 >= TREG2 then Fail",
        "If TREG1 < TREG2 then Fail",
        "If TREG1 <= TREG2 then Fail",
        dash,
        "If TREG1 <> TREG3 then Fail",
        "If TREG1 = TREG3 then Fail",
        "If TREG1 > TREG3 then Fail", // 50
        "If TREG1 >= TREG3 then Fail",
        "If TREG1 < TREG3 then Fail",
        "If TREG1 <= TREG3 then Fail",
        dash,
        "If TREG2 <> Selected IREG then Fail",
        "If TREG2 = Selected IREG then Fail",
        "If TREG2 > Selected IREG then Fail",
        "If TREG2 >= Selected IREG then Fail",
        "If TREG2 < Selected IREG then Fail",
        "If TREG2 <= Selected IREG then Fail", // 60
        dash,
        "If TREG2 <> TREG3 then Fail",
        "If TREG2 = TREG3 then Fail",
        "If TREG2 > TREG3 then Fail",
        "If TREG2 >= TREG3 then Fail",
        "If TREG2 < TREG3 then Fail",
        "If TREG2 <= TREG3 then Fail",
        dash,
        "If TREG3 <> Selected IREG then Fail",
        "If TREG3 = Selected IREG then Fail", // 70
        "If TREG3 > Selected IREG then Fail",
        "If TREG3 >= Selected IREG then Fail",
        "If TREG3 < Selected IREG then Fail",
        "If TREG3 <= Selected IREG then Fail",
        dash,
        "While (Fail_count = 0)",
        "While (Fail_count < MREG)",
        "While (Fail_count <> MREG)",
        "While (TREG0 <> MREG)",
        "While (TREG0 <> TREG1)", // 80
        "While (TREG0 <> TREG2)",
        "While (TREG0 <> TREG3)",
        dash,
        "While (TREG1 <> MREG)",
        "While (TREG1 <> TREG0)",
        "While (TREG1 <> TREG2)",
        "While (TREG1 <> TREG3)",
        dash,
        "While (TREG2 <> MREG)",
        "While (TREG2 <> TREG0)", // 90
        "While (TREG2 <> TREG1)",
        "While (TREG2 <> TREG3)",
        dash,
        "While (TREG3 <> MREG)",
        "While (TREG3 <> TREG0)",
        "While (TREG3 <> TREG1)",
        "While (TREG3 <> TREG2)",
        dash,
        "If_True_then_Execute_Below",
        "If_False_then_Execute_Below", // 100
        "Go_to_Label_line",
        dash,
        "Start_of_script / End_of_Script",
        dash,
        "Next_Val1_=_TREG0",
        "Next_Val1 = TREG0[31:24]",
        "Next_Val1 = TREG0[23:16]",
        "Next_Val1 = TREG0[15:8]",
        "Next_Val1 = TREG0[7:0]",
        "Next_Val1 = TREG1", // 110
        "Next_Val1 = TREG1[31:24]",
        "Next_Val1 = TREG1[23:16]",
        "Next_Val1 = TREG1[15:8]",
        "Next_Val1 = TREG1[7:0]",
        "Next_Val1 = TREG2",
        "Next_Val1 = TREG2[31:24]",
        "Next_Val1 = TREG2[23:16]",
        "Next_Val1 = TREG2[15:8]",
        "Next_Val1 = TREG2[7:0]",
        "Next_Val1 = TREG3", // 120
        "Next_Val1 = TREG3[31:24]",
        "Next_Val1 = TREG3[23:16]",
        "Next_Val1 = TREG3[15:8]",
        "Next_Val1 = TREG3[7:0]",
        "Next_Val1 = MREG",
        "Next_Val1 = MREG[31:24]",
        "Next_Val1 = MREG[23:16]",
        "Next_Val1 = MREG[15:8]",
        "Next_Val1 = MREG[7:0]",
        dash, // 130
        "If TREG0 <> previous Val1 then Fail",
        "If TREG0 = previous Val1 then Fail",
        "If TREG0 > previous Val1 then Fail",
        "If TREG0 >= previous Val1 then Fail",
        "If TREG0 < previous Val1 then Fail",
        "If TREG0 <= previous Val1 then Fail",
        "If TREG1 <> previous Val1 then Fail",
        "If TREG1 = previous Val1 then Fail",
        "If TREG1 > previous Val1 then Fail",
        "If TREG1 >= previous Val1 then Fail", // 140
        "If TREG1 < previous Val1 then Fail",
        "If TREG1 <= previous Val1 then Fail",
        "If TREG2 <> previous Val1 then Fail",
        "If TREG2 = previous Val1 then Fail",
        "If TREG2 > previous Val1 then Fail",
        "If TREG2 >= previous Val1 then Fail",
        "If TREG2 < previous Val1 then Fail",
        "If TREG2 <= previous Val1 then Fail",
        "If TREG3 <> previous Val1 then Fail",
        "If TREG3 = previous Val1 then Fail", // 150
        "If TREG3 > previous Val1 then Fail",
        "If TREG3 >= previous Val1 then Fail",
        "If TREG3 < previous Val1 then Fail",
        "If TREG3 <= previous Val1 then Fail",
        dash,
        "Remove selected command",
    };
    // The list is built on the first call and shared after that. The reference stays good between
    // calls, so callers need no copy, and being const it can't be reordered through them.
    return items;
}

// Builds the two action menus and the load button below the script list. The command menu's text
// is joined from commandMenuItems(), so the menu shown and the list other code can look up have a
// single source and can't drift apart.
std::vector<kit::DesignRecord> scriptMenuRecords(WindowPages& pages)
{
    // The blank items hold places 6 and 8, which keeps " Remove all script" at index 10. Dropping
    // both with their dash lines would move it to 6, where no action is tied to it. Its leading
    // blank is part of the item's text.
    const std::string dash(27, '-');
    // Only indexes 2, 4 and 10 act; the empty items and dash lines only bring the menu back to 0.
    const std::vector<std::string> scriptFileItems = {
        "Select : ReLabel / SAVE / Remove script",
        dash,
        "ReLabel script",
        dash,
        "ReLabel and SAVE script",
        dash,
        "",
        dash,
        "",
        dash,
        " Remove all script",
    };
    // A record's values run in this order throughout: name, kind, placement, page, left, top,
    // width, height, text, properties, event names, focus index and, where wanted, the pointer to
    // fill. The page is 0 for controls that sit on the window or in a frame. The focus index is
    // given by hand and need not follow the order of the records.
    return {
        {"PopupMenu75", Kind::PopupMenu, OnWindow, 0, 868, 626, 271, 22, joinItems(scriptFileItems, false),
         "", "Change", 150, kit::into(pages.script.scriptMenu)},
        {"PopupMenu65", Kind::PopupMenu, OnWindow, 0, 868, 535, 271, 22, joinItems(commandMenuItems(), true),
         "", "Change", 155, kit::into(pages.script.commandMenu)},
        {"PushButton17", Kind::PushButton, OnWindow, 0, 710, 626, 102, 22, "Load Script", "Bold=true",
         "Action", 156, kit::into(pages.script.loadScript)},
    };
}

using kit::Kind;

namespace {

// Val1 as four hex byte fields, most significant byte on the left. The focus order is the
// designer's, not the columns'.
struct Val1ByteField
{
    // The control's design name. The numbers happen to run on from 205, but they are written out
    // rather than computed from the column.
    const char* name;
    // Focus starts at the lowest byte (141), goes on to the decimal field (142), the two arrow
    // pairs (143, 144) and the width menu (145), and then reaches the upper bytes from right to
    // left (146 to 148).
    int tabIndex;
};
// Column k indexes this table and ScriptArea::val1Bytes alike, so both must hold four entries with
// the top byte first. Column k shows the bits from 8 * (3 - k) upward: for k = 1 that is bit 16,
// hence bits 23-16. Reordering the rows here would put a byte's control behind the wrong pointer.
constexpr Val1ByteField val1Bytes[] = {
    {"TextField205", 148}, // bits 31-24
    {"TextField206", 147}, // bits 23-16
    {"TextField207", 146}, // bits 15-8
    {"TextField208", 141}, // bits 7-0
};
// Shares its left edge with the two menus and the Rdat field, so the line editor reads as one
// column.
constexpr int val1ByteLeft = 868;
// The field width of 37 plus a gap of 4. The columns start at 868, 909, 950 and 991, and the last
// ends at 1028, which leaves 11 pixels before the decimal field at 1039. A wider step has only
// that much room to use up over three steps.
constexpr int val1ByteStep = 41;

// Val1's byte field in column k, counted from the left.
kit::DesignRecord val1ByteRecord(ScriptArea& area, int k)
{
    // k must be 0 to 3, as neither array access checks it. The plain val1Bytes is the constant
    // table above, while area.val1Bytes holds the control pointers. The fields start disabled with
    // the text "00", so they take no typing until other code enables them.
    return {val1Bytes[k].name,
            Kind::TextField,
            OnWindow,
            0,
            val1ByteLeft + val1ByteStep * k,
            566,
            37,
            20,
            "00",
            "Enabled=false Alignment=3",
            "KeyDown",
            val1Bytes[k].tabIndex,
            kit::into(area.val1Bytes[std::size_t(k)])};
}

} // namespace

// Builds the script list and the line editor under it, which shows one selected row piece by
// piece. The hidden Ticks pair sits on the MCU page rather than with the rest of the editor, so
// moving or removing that page's controls touches the script as well.
std::vector<kit::DesignRecord> scriptListRecords(WindowPages& pages)
{
    // For the script list, the tabbed headings, ColumnCount and ColumnWidths describe the same
    // twelve columns and must change together. The byte fields are asked for as 3, then 2, 1, 0,
    // which follows their focus order and not their place on the screen; the argument alone
    // decides the column. Records that end without kit::into, such as the arrows and captions,
    // leave no pointer in pages.
    return {
        // The Ticks editor never shows; the loaders still keep it in step with the selected row.
        {"TextField43", Kind::TextField, OnPage, PageMcu, 268, 435, 71, 22, "",
         "Visible=false Alignment=3", "KeyDown", 33, kit::into(pages.script.ticks)},
        {"Label73", Kind::Label, OnPage, PageMcu, 231, 434, 35, 20, "Ticks", "Visible=false", "", 34},
        {"TextField215", Kind::TextField, OnWindow, 0, 1228, 565, 129, 22, "", "Alignment=3", "KeyDown", 130, kit::into(pages.script.labelName)},
        {"Label75", Kind::Label, OnWindow, 0, 1146, 566, 77, 20, "Label Name", "TextAlign=2", "", 133},
        {"TextField216", Kind::TextField, OnWindow, 0, 1228, 535, 129, 22, "", "ReadOnly=true Alignment=3",
         "KeyDown", 131, kit::into(pages.script.labelNo)},
        {"Label76", Kind::Label, OnWindow, 0, 1153, 536, 69, 20, "Label No.", "TextAlign=2", "", 132},
        // The script is these twelve columns; every handler addresses cells by index, so the order
        // is fixed. "Ticks" and "ComGr. No." have width 0: hidden, yet read and written like the rest.
        {"Listbox1", Kind::Listbox, OnWindow, 0, 710, 10, 647, 518,
         "Exe.No.\tBreak\tCommand\tCompare\tVal1\tTicks\tRdat\tResult\tLabel Name\tLabel No.\tComGr. "
         "No.\tBit Width",
         "ColumnCount=12 ColumnWidths=\"60,50,220,100,45,0,45,45,145,75,0,75\" EnableDrag=true "
         "EnableDragReorder=true SelectionType=1",
         "CellClick DoubleClick DragReorderRows", 137, kit::into(pages.script.scriptList)},
        {"Label74", Kind::Label, OnWindow, 0, 817, 595, 40, 20, "Rdat", "TextAlign=2", "", 153},
        val1ByteRecord(pages.script, 3),
        {"TextField209", Kind::TextField, OnWindow, 0, 1039, 565, 100, 22, "0", "Alignment=3", "KeyDown",
         142, kit::into(pages.script.val1Decimal)},
        {"UpDownArrows11", Kind::UpDownArrows, OnWindow, 0, 846, 565, 16, 23, "", "", "Down Up", 143},
        {"UpDownArrows10", Kind::UpDownArrows, OnWindow, 0, 825, 565, 16, 23, "", "", "Down Up", 144},
        // The width follows the selected row; pointing at it greys it out (its MouseEnter handler).
        {"PopupMenu77", Kind::PopupMenu, OnWindow, 0, 741, 566, 71, 20, "Width\n08[bit]\n16[bit]\n32[bit]",
         "", "Change MouseEnter MouseExit", 145, kit::into(pages.script.widthChoice)},
        {"Label72", Kind::Label, OnWindow, 0, 696, 567, 40, 20, "Val1", "TextAlign=2", "", 149},
        val1ByteRecord(pages.script, 2),
        val1ByteRecord(pages.script, 1),
        val1ByteRecord(pages.script, 0),
        {"PopupMenu44", Kind::PopupMenu, OnWindow, 0, 788, 535, 71, 22, "Break\nOFF\nON", "", "Change", 151, kit::into(pages.script.breakChoice)},
        {"UpDownArrows1", Kind::UpDownArrows, OnWindow, 0, 767, 536, 17, 23, "", "", "Up Down", 152},
        {"Label112", Kind::Label, OnWindow, 0, 696, 537, 66, 20, "Up/Down", "TextAlign=2", "", 138},
        {"TextField42", Kind::TextField, OnWindow, 0, 868, 595, 271, 22, "", "ReadOnly=true Alignment=1", "",
         154, kit::into(pages.script.rdat)},
    };
}

using kit::Kind;

// Builds the record and play controls, the progress display and the packet number labels; the last
// go into pages.packet and not into the script's struct. Children of a frame are placed in window
// coordinates: the frame "Script Rec." starts at top 50 and is 58 high, so the record control's
// top of 74 lies inside it, while 74 counted from the frame's own edge would fall below it. Moving
// a frame therefore means moving its children too. Each frame's record stands before those that
// name it as parent, and focus indexes inside a frame start afresh. At the start, recording is off
// (segment 1) and play is stopped (segment 5).
std::vector<kit::DesignRecord> scriptPlayRecords(WindowPages& pages)
{
    // Segment indexes are what the play handlers switch on: recording on/off, and play all, step,
    // run to break, clear and run once, rewind, stop. The leading blanks of segments 1 and 3 of the
    // play control belong to their titles.
    return {
        // Drawn inside the "Progress" frame, but it belongs to the window. It gives up its left 20
        // pixels to the status text beside it, which names a row of the script after an ended play
        // ("Unknown #1002") and would be cut short in the narrower place; its right end stays.
        {"ProgressBar2", Kind::ProgressBar, OnWindow, 0, 511, 24, 100, 10, "", "", "", -1,
         kit::into(pages.script.progress)},
        {"GroupBox21", Kind::GroupBox, OnWindow, 0, 9, 50, 684, 58, "Script Rec.", "", "", 116,
         kit::into(pages.script.recordAndPlay)},
        {"SegmentedControl3", Kind::SegmentedControl, kit::in(pages.script.recordAndPlay), 0, 16, 74, 48, 22,
         "\u25EF\n||", "Widths=24,24 Selected=1", "Action", -1, kit::into(pages.script.recordControl)},
        {"CheckBox107", Kind::CheckBox, kit::in(pages.script.recordAndPlay), 0, 85, 76, 82, 20, "Conv.Bin.",
         "", "", 1, kit::into(pages.script.convertBinary)},
        {"SegmentedControl1", Kind::SegmentedControl, kit::in(pages.script.recordAndPlay), 0, 181, 75, 159,
         22, "\u21BA\n \u3009\n\u3009!\n \u300B\n|\u2190\n||", "Widths=26,26,26,26,26,26 Selected=5",
         "Action", -1, kit::into(pages.script.playControl)},
        {"TextField197", Kind::TextField, kit::in(pages.script.recordAndPlay), 0, 457, 75, 60, 22, "0",
         "Alignment=3", "KeyDown", 2, kit::into(pages.script.startRow)},
        {"TextField76", Kind::TextField, kit::in(pages.script.recordAndPlay), 0, 370, 75, 60, 22, "10",
         "Alignment=3", "KeyDown", 4, kit::into(pages.script.loopCount)},
        {"Label64", Kind::Label, kit::in(pages.script.recordAndPlay), 0, 626, 75, 58, 20, "0", "TextAlign=2",
         "", 5, kit::into(pages.script.failCount)},
        {"PushButton49", Kind::PushButton, kit::in(pages.script.recordAndPlay), 0, 546, 73, 68, 22,
         "CLR Fail", "", "Action", 6},
        {"Label67", Kind::Label, kit::in(pages.script.recordAndPlay), 0, 188, 48, 140, 20, "Play control",
         "TextAlign=1", "", 7},
        {"GroupBox22", Kind::GroupBox, OnWindow, 0, 392, 2, 229, 42, "Progress", "", "", 117,
         kit::into(pages.script.progressFrame)},
        {"Label1", Kind::Label, kit::in(pages.script.progressFrame), 0, 403, 18, 104, 20, "Waiting", "", "",
         0, kit::into(pages.script.status)},
        // The next packet number: read by every request builder, never shown.
        {"Label44", Kind::Label, OnWindow, 0, 515, 627, 23, 20, "F", "TextAlign=1 Visible=false", "", 118,
         kit::into(pages.packet.nextPacket)},
        {"Label45", Kind::Label, OnWindow, 0, 531, 627, 18, 20, "?", "TextAlign=1", "", 119,
         kit::into(pages.packet.lastPacket)},
        {"Label104", Kind::Label, OnWindow, 0, 439, 627, 75, 20, "Packet No. :", "TextAlign=2", "", 120},
        {"Label105", Kind::Label, OnWindow, 0, 13, 18, 53, 20, "Connect", "TextAlign=1", "", 121},
        // Captions over the "Script Rec." frame's top edge, on the window itself.
        {"Label95", Kind::Label, OnWindow, 0, 443, 48, 90, 20, "Start Exe.No.", "TextAlign=1", "", 122},
        {"Label65", Kind::Label, OnWindow, 0, 624, 48, 58, 20, "Fail count", "TextAlign=1", "", 125,
         kit::into(pages.script.failCountCaption)},
        {"Label66", Kind::Label, OnWindow, 0, 378, 48, 37, 20, "Times", "TextAlign=1", "", 128},
        {"CheckBox106", Kind::CheckBox, OnWindow, 0, 1152, 628, 73, 20, "Fail Stop", "", "Action", 129,
         kit::into(pages.script.failStop)},
        {"DisclosureTriangle1", Kind::DisclosureTriangle, OnWindow, 0, 677, 0, 18, 18, "", "Value=true",
         "Action", 157},
        // Enabled only by the line editor and the interpreter, on start and end rows.
        {"CheckBox139", Kind::CheckBox, OnWindow, 0, 709, 596, 105, 20, "Inherit Values", "Enabled=false",
         "Action", 161, kit::into(pages.script.inheritValues)},
    };
}

using kit::Kind;

namespace {

// The executor pushes one of these per script row, chosen by the row's command group. "Push"
// buttons press the panel's own action; "No Push" buttons restore the panel from the row.
enum class ReplayColumn
{
    // The left of the two button columns.
    Push,
    // The right column, with wider buttons for the longer captions.
    NoPush
};

// One row of the table below. It holds only what differs between the buttons; replayRecord() adds
// what they share, so a new button needs one row here and, if the executor is to reach it, a
// member in ScriptArea::ReplayButtons.
struct ReplayButton
{
    const char* name;
    const char* caption;
    // Decides the left edge and the width only. It has no say in which pointer is filled, so
    // column and member must be chosen to agree in each row.
    ReplayColumn column;
    // Given for each button and not for each pair, because partners can differ by a pixel: "MCU
    // Push" stands at 174 and "MCU No Push" at 173.
    int top;
    // Independent of the table order: "Play No Push" comes last in the table but has index 80,
    // between its neighbours 79 and 81.
    int tabIndex;
    // Names a field of ReplayButtons without needing an object, which lets the table be a
    // compile-time constant. The object is supplied later, in replayRecord(). The two "Burst" rows
    // leave it null, so their buttons are made but have no pointer in the struct.
    kit::PushButton* ScriptArea::ReplayButtons::*member = nullptr; // nullptr: no route's
};

// In creation order.
constexpr ReplayButton replayButtons[] = {
    {"PushButton51", "MCU Push", ReplayColumn::Push, 174, 69, &ScriptArea::ReplayButtons::mcuPush},
    {"PushButton52", "Play Push", ReplayColumn::Push, 200, 70, &ScriptArea::ReplayButtons::playPush},
    {"PushButton53", "Binary Push", ReplayColumn::Push, 226, 71, &ScriptArea::ReplayButtons::binaryPush},
    {"PushButton54", "REG Push", ReplayColumn::Push, 251, 72, &ScriptArea::ReplayButtons::regPush},
    {"PushButton55", "Adr. Push", ReplayColumn::Push, 409, 73, &ScriptArea::ReplayButtons::adrPush},
    {"PushButton56", "PIO Push", ReplayColumn::Push, 435, 74, &ScriptArea::ReplayButtons::pioPush},
    {"PushButton57", "SPI Push", ReplayColumn::Push, 461, 75, &ScriptArea::ReplayButtons::spiPush},
    {"PushButton61", "MCU No Push", ReplayColumn::NoPush, 173, 79, &ScriptArea::ReplayButtons::mcuNoPush},
    {"PushButton63", "Binary No Push", ReplayColumn::NoPush, 225, 81, &ScriptArea::ReplayButtons::binaryNoPush},
    {"PushButton64", "REG No Push", ReplayColumn::NoPush, 250, 82, &ScriptArea::ReplayButtons::regNoPush},
    {"PushButton65", "Adr. No Push", ReplayColumn::NoPush, 409, 83, &ScriptArea::ReplayButtons::adrNoPush},
    {"PushButton66", "PIO No Push", ReplayColumn::NoPush, 435, 84, &ScriptArea::ReplayButtons::pioNoPush},
    {"PushButton67", "SPI No Push", ReplayColumn::NoPush, 461, 85, &ScriptArea::ReplayButtons::spiNoPush},
    {"PushButton81", "REG No Push 2", ReplayColumn::NoPush, 277, 91, &ScriptArea::ReplayButtons::regNoPush2},
    {"PushButton58", "ADC Push", ReplayColumn::Push, 304, 92, &ScriptArea::ReplayButtons::adcPush},
    {"PushButton68", "ADC No Push", ReplayColumn::NoPush, 304, 93, &ScriptArea::ReplayButtons::adcNoPush},
    {"PushButton59", "PWM Push", ReplayColumn::Push, 330, 94, &ScriptArea::ReplayButtons::pwmPush},
    {"PushButton69", "PWM No Push", ReplayColumn::NoPush, 330, 95, &ScriptArea::ReplayButtons::pwmNoPush},
    {"PushButton60", "LCD Push", ReplayColumn::Push, 356, 96, &ScriptArea::ReplayButtons::lcdPush},
    {"PushButton70", "LCD No Push", ReplayColumn::NoPush, 356, 97, &ScriptArea::ReplayButtons::lcdNoPush},
    {"PushButton78", "Burst Push", ReplayColumn::Push, 383, 98},
    {"PushButton80", "Burst No Push", ReplayColumn::NoPush, 383, 99},
    {"PushButton62", "Play No Push", ReplayColumn::NoPush, 199, 80, &ScriptArea::ReplayButtons::playNoPush},
};

// Turns a table row into a full record. The struct comes in by non-const reference because the
// record must be tied to the caller's own pointer field, not to a copy that ends with this call.
kit::DesignRecord replayRecord(ScriptArea::ReplayButtons& buttons, const ReplayButton& b)
{
    // Selects between two columns that don't overlap: Push spans 470 to 560 and No Push 567 to
    // 677.
    const bool push = b.column == ReplayColumn::Push;
    // The list stops before the last value, the pointer to fill, so that stays at its default
    // until the test below sets it. The buttons are invisible because they exist for code to push,
    // not for the user.
    kit::DesignRecord r{b.name,   Kind::PushButton, OnPage, PageRegsAdr, push ? 470 : 567,
                        b.top,    push ? 90 : 110,  22,         b.caption,       "Visible=false",
                        "Action", b.tabIndex};
    // Applying a null member pointer is undefined behaviour, so the rows without a member must
    // skip this. For "MCU Push", buttons.*b.member is the field buttons.mcuPush itself, so that is
    // the pointer the record is tied to.
    if (b.member)
        r.into = kit::into(buttons.*b.member);
    return r;
}

// The label table: eight headed columns, then room for the register context saved at a
// Start_of_script row. Only the first three columns have a width; the design's width list runs on
// past the last column.
std::string labelTableWidths()
{
    // The widths of label number, label name and row number, 290 together, which fits the table's
    // 312. The register columns after them are hidden by width alone and still hold text.
    std::string widths = "60,170,60";
    // The label table has 200 columns, so 197 zeros would cover those after the first three. With
    // 425 the list has 428 entries, 228 more than there are columns. Raising ColumnCount above 428
    // would leave columns with no width listed. The comma comes first in each piece, so the list
    // doesn't end in one.
    for (int i = 0; i < 425; ++i)
        widths += ",0";
    return widths;
}

} // namespace

// Builds the hidden working parts of the script engine: the label table, the gpio command field,
// the engine buttons and the step timer. They are parked on several pages, and their page says
// nothing about who uses them. The gpio field's pointer goes into pages.mcu, the others that are
// kept into pages.script.
std::vector<kit::DesignRecord> scriptEngineRecords(WindowPages& pages)
{
    // "Timer2" appears twice with different meanings: as the caption of PushButton25 and as the
    // design name of the timer itself. Only the timer is tied to stepTimer. It has no place or
    // size, hence the zeros, and starts with Mode=0, so the period of 1000 has no effect until it
    // is armed.
    return {
        {"Listbox5", Kind::Listbox, OnPage, PageRegsAdr, 29, 415, 312, 69,
         "Label No.\tLabel Name\tExe.No.\tTREG0\tTREG1\tTREG2\tTREG3\tMREG\n",
         "Visible=false ColumnCount=200 ColumnWidths=\"" + labelTableWidths() + "\"", "CellClick", 68, kit::into(pages.script.labelTable)},
        // Handlers run gpio command lines through this field's text.
        {"TextField220", Kind::TextField, OnPage, PageMcu, 175, 457, 24, 22, "", "Visible=false", "", 35,
         kit::into(pages.mcu.gpioLine)},
        // Engine buttons; only handlers push them.
        {"PushButton25", Kind::PushButton, OnPage, PagePwmMotor, 29, 458, 62, 22, "Timer2",
         "Visible=false", "Action", 36},
        {"PushButton18", Kind::PushButton, OnPage, PagePwmMotor, 103, 459, 62, 21, "Ex.Scr.",
         "Visible=false", "Action", 37, kit::into(pages.script.executor)},
        {"PushButton24", Kind::PushButton, OnPage, PagePwmMotor, 177, 459, 62, 22, "Ex.Bin.",
         "Visible=false", "Action", 38, kit::into(pages.script.binaryExecutor)},
        {"PushButton32", Kind::PushButton, OnPage, PagePwmMotor, 251, 459, 62, 22, "Test",
         "Visible=false", "Action", 39},
        // Off until a step arms it.
        {"Timer2", Kind::Timer, OnWindow, 0, 0, 0, 0, 0, "", "Mode=0 Period=1000", "Action", -1, kit::into(pages.script.stepTimer)},
    };
}

// Makes a record for every row of the replay table, including the two that fill no pointer: 23
// records for the 21 fields of ReplayButtons. A field that no row names would keep its nullptr, so
// a new field needs its row as well.
std::vector<kit::DesignRecord> scriptReplayButtons(WindowPages& pages)
{
    std::vector<kit::DesignRecord> records;
    // Going through the table front to back keeps its creation order, so a row's position there is
    // what decides when its button is made.
    for (const ReplayButton& b : replayButtons)
        records.push_back(replayRecord(pages.script.replay, b));
    return records;
}

} // namespace ui::design
