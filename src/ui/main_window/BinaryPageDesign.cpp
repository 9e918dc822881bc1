#include "ui/main_window/DesignTables.h"

#include "kit/Listbox.h"
#include "kit/PushButton.h"

namespace ui::design {

// Page "Binary": the binary-script list, the code view of the chosen script and their five buttons.
// The converted-code list below the code view is built much later (binaryConvertedCodes).
std::vector<kit::DesignRecord> binaryPageDesign(WindowPages& pages)
{
    using kit::Kind;
    constexpr int P = PageBinary;
    // Both lists: one selectable row, no drag, no column resizing, dotted vertical grid lines,
    // scroll bars only when needed. The wide second column keeps long names on one line.
    static const std::string listSettings = "HasHeading=true SelectionType=0 RequiresSelection=false "
                                            "ColumnsResizable=false EnableDrag=false EnableDragReorder=false "
                                            "HeadingIndex=-1 GridLinesVertical=2 AutoHideScrollbars=true";
    return {
        {"Listbox3", Kind::Listbox, OnPage, P, 356, 150, 320, 148,
         "No.\tSelected Binary Code from Binary List",
         "ColumnCount=2 ColumnWidths=\"50,1000\" " + listSettings, "", 1, kit::into(pages.script.binaryCode)},
        {"PushButton20", Kind::PushButton, OnPage, P, 461, 458, 102, 22, "Save Bin.List", "", "Action", 2},
        {"PushButton27", Kind::PushButton, OnPage, P, 575, 458, 102, 22, "Load Bin.List", "Bold=true",
         "Action", 3, kit::into(pages.script.loadBinaryList)},
        {"PushButton28", Kind::PushButton, OnPage, P, 29, 458, 115, 22, "CLR Bin.Code", "", "Action", 4},
        // The list file's line format rests on the fourth, empty column: the saver joins columns 1
        // to 3 with commas and drops the last character, leaving "name,directory".
        {"Listbox2", Kind::Listbox, OnPage, P, 29, 150, 320, 297, "No.\tBinary List\tDirectory",
         "ColumnCount=4 ColumnWidths=\"50,2300,0\" " + listSettings, "CellClick", 5,
         kit::into(pages.script.binaryList)},
        {"PushButton29", Kind::PushButton, OnPage, P, 304, 458, 115, 22, "Add Bin.Code", "", "Action", 6},
        {"PushButton31", Kind::PushButton, OnPage, P, 156, 458, 115, 22, "Save Bin.Code", "", "Action", 7},
    };
}

// The converted-code list below the code view.
Records binaryConvertedCodes(WindowPages& pages)
{
    using kit::Kind;
    return {
        {"Listbox7", Kind::Listbox, OnPage, PageBinary, 356, 305, 320, 142, "No.\tConverted Binary Code",
         "ColumnCount=2 ColumnWidths=\"50,1000\"", "", 8, kit::into(pages.script.convertedCodes)},
    };
}

} // namespace ui::design
