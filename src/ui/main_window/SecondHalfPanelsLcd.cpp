/*
 * Supplies the fixed records of the LCD page other than the cell grid and its number labels. The
 * panel build order calls each function once, around the runs of lcdGridCells(), and the tab
 * indexes here fit between those of the cells and labels.
 */
#include "ui/main_window/SecondHalfPanelsTables.h"

namespace ui::panels {

using kit::Kind;

// Item indexes of the three popups are what the LCD replays select again, so their order is fixed;
// "16 x 2  LCD" and "20 x 4  LCD" carry two blanks before "LCD".

Records lcdHomeAndType()
{
    // Built between cells 19 and 20. Row 0 has tab indexes 1 to 20, these two take 22 and 23, and
    // cell 20 goes on with 4 + 20 * 1 + 0 = 24.
    return {
        {"PushButton34", Kind::PushButton, "TabPanel1", LcdPage, 575, 290, 102, 22, "Go home", "", "Action",
         22},
        {"PopupMenu49", Kind::PopupMenu, "TabPanel1", LcdPage, 29, 153, 150, 22,
         "LCD type\n16 x 2  LCD\n20 x 4  LCD", "", "Change", 23},
    };
}

// Follows the last cell, whose tab index is 4 + 20 * 3 + 19 = 83, so the list starts at 84. The
// tab in its heading text separates the two column titles, matching ColumnCount=2.
Records lcdPadAndCharList()
{
    return {
        {"Listbox4", Kind::Listbox, "TabPanel1", LcdPage, 31, 328, 514, 152, "No.\tCharacter List",
         "ColumnCount=2 ColumnWidths=\"40,472\"", "CellClick", 84},
        {"PushButton35", Kind::PushButton, "TabPanel1", LcdPage, 610, 206, 30, 22, "↑", "", "Action", 85},
        {"PushButton36", Kind::PushButton, "TabPanel1", LcdPage, 611, 262, 30, 22, "↓", "", "Action", 86},
        {"PushButton37", Kind::PushButton, "TabPanel1", LcdPage, 575, 234, 30, 22, "←", "", "Action", 87},
        {"PushButton38", Kind::PushButton, "TabPanel1", LcdPage, 646, 234, 30, 22, "→", "", "Action", 88},
        {"PushButton39", Kind::PushButton, "TabPanel1", LcdPage, 576, 458, 102, 22, "Set char.", "Bold=true",
         "Action", 89},
        {"PushButton41", Kind::PushButton, "TabPanel1", LcdPage, 575, 410, 102, 22, "Load char.", "",
         "Action", 92},
    };
}

// Item 0 is the heading, so the real choices are indexes 1 to 4.
Records lcdCursorSetting()
{
    return {
        {"PopupMenu59", Kind::PopupMenu, "TabPanel1", LcdPage, 212, 153, 150, 22,
         "Cursor setting\nCursor off\nCursor on\nCursor blink off\nCursor blink on", "", "Change", 94},
    };
}

// The read-outs come before their "X :" and "Y :" labels in build and tab order. The slice ends at
// tab index 100, and lcdGridLabels() continues at 101.
Records lcdReadoutsAndSetCursor()
{
    return {
        {"TextField180", Kind::TextField, "TabPanel1", LcdPage, 598, 328, 28, 22, "0",
         "ReadOnly=true Alignment=2", "KeyDown", 95},
        {"TextField181", Kind::TextField, "TabPanel1", LcdPage, 657, 328, 20, 22, "0",
         "ReadOnly=true Alignment=2", "KeyDown", 96},
        {"Label84", Kind::Label, "TabPanel1", LcdPage, 575, 329, 18, 20, "X :", "TextAlign=1", "", 97},
        {"Label85", Kind::Label, "TabPanel1", LcdPage, 633, 329, 18, 20, "Y :", "TextAlign=1", "", 98},
        {"PopupMenu62", Kind::PopupMenu, "TabPanel1", LcdPage, 395, 153, 150, 22,
         "Edit mode\nSet immediately\nMove then Set", "", "Change", 99},
        // Only "Move then Set" needs it; the edit-mode handler enables it.
        {"PushButton44", Kind::PushButton, "TabPanel1", LcdPage, 575, 367, 102, 22, "Set cursor",
         "Enabled=false Bold=true", "Action", 100},
    };
}

} // namespace ui::panels
