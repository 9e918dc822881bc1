#include "ui/main_window/SecondHalfScriptTables.h"

namespace ui::script_design {

using kit::Kind;

namespace {

// Val1 as four hex byte fields, most significant byte on the left. The focus order is the
// designer's, not the columns'.
struct Val1ByteField
{
    const char* name;
    int tabIndex;
};
constexpr Val1ByteField val1Bytes[] = {
    {"TextField205", 148}, // bits 31-24
    {"TextField206", 147}, // bits 23-16
    {"TextField207", 146}, // bits 15-8
    {"TextField208", 141}, // bits 7-0
};
constexpr int val1ByteLeft = 868;
constexpr int val1ByteStep = 41;

} // namespace

std::vector<kit::DesignRecord> scriptListRecords()
{
    // The script is these twelve columns; every handler addresses cells by index, so the order is
    // fixed. "Ticks" and "ComGr. No." have width 0: hidden, yet read and written like the rest.
    std::vector<kit::DesignRecord> records = {
        {"Listbox1", Kind::Listbox, OnWindow, 0, 710, 10, 647, 518,
         "Exe.No.\tBreak\tCommand\tCompare\tVal1\tTicks\tRdat\tResult\tLabel Name\tLabel No.\tComGr. "
         "No.\tBit Width",
         "ColumnCount=12 ColumnWidths=\"60,50,220,100,45,0,45,45,145,75,0,75\" EnableDrag=true "
         "EnableDragReorder=true SelectionType=1",
         "CellClick DoubleClick DragReorderRows", 137},
        {"Label112", Kind::Label, OnWindow, 0, 696, 537, 66, 20, "Up/Down", "TextAlign=2", "", 138},
        {"UpDownArrows1", Kind::UpDownArrows, OnWindow, 0, 767, 536, 17, 23, "", "", "Up Down", 152},
        {"PopupMenu44", Kind::PopupMenu, OnWindow, 0, 788, 535, 71, 22, "Break\nOFF\nON", "", "Change", 151},
        {"Label72", Kind::Label, OnWindow, 0, 696, 567, 40, 20, "Val1", "TextAlign=2", "", 149},
        // The width follows the selected row; pointing at it greys it out (its MouseEnter handler).
        {"PopupMenu77", Kind::PopupMenu, OnWindow, 0, 741, 566, 71, 20, "Width\n08[bit]\n16[bit]\n32[bit]",
         "", "Change MouseEnter MouseExit", 145},
        {"UpDownArrows10", Kind::UpDownArrows, OnWindow, 0, 825, 565, 16, 23, "", "", "Down Up", 144},
        {"UpDownArrows11", Kind::UpDownArrows, OnWindow, 0, 846, 565, 16, 23, "", "", "Down Up", 143},
    };
    for (int k = 0; k < 4; ++k)
        records.push_back({val1Bytes[k].name, Kind::TextField, OnWindow, 0, val1ByteLeft + val1ByteStep * k,
                           566, 37, 20, "00", "Enabled=false Alignment=3", "KeyDown", val1Bytes[k].tabIndex});
    const std::vector<kit::DesignRecord> rest = {
        {"TextField209", Kind::TextField, OnWindow, 0, 1039, 565, 100, 22, "0", "Alignment=3", "KeyDown",
         142},
        {"Label74", Kind::Label, OnWindow, 0, 817, 595, 40, 20, "Rdat", "TextAlign=2", "", 153},
        {"TextField42", Kind::TextField, OnWindow, 0, 868, 595, 271, 22, "", "ReadOnly=true Alignment=1", "",
         154},
        {"Label75", Kind::Label, OnWindow, 0, 1146, 566, 77, 20, "Label Name", "TextAlign=2", "", 133},
        {"TextField215", Kind::TextField, OnWindow, 0, 1228, 565, 129, 22, "", "Alignment=3", "KeyDown", 130},
        {"Label76", Kind::Label, OnWindow, 0, 1153, 536, 69, 20, "Label No.", "TextAlign=2", "", 132},
        {"TextField216", Kind::TextField, OnWindow, 0, 1228, 535, 129, 22, "", "ReadOnly=true Alignment=3",
         "KeyDown", 131},
        // The Ticks editor never shows; the loaders still keep it in step with the selected row.
        {"TextField43", Kind::TextField, OnTabPanel, PageMcu, 268, 435, 71, 22, "",
         "Visible=false Alignment=3", "KeyDown", 33},
        {"Label73", Kind::Label, OnTabPanel, PageMcu, 231, 434, 35, 20, "Ticks", "Visible=false", "", 34},
    };
    records.insert(records.end(), rest.begin(), rest.end());
    return records;
}

} // namespace ui::script_design
