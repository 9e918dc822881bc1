#include "ui/main_window/DesignTables.h"

#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"

#include <array>

namespace ui::design {

using kit::DesignRecord;
using kit::Kind;

namespace {

// One cell of the grid: read-only, centred and disabled, so that only the cursor cell (enabled
// and tinted by the cursor handlers) stands out.
struct CellPattern
{
    int left0, leftStep;
    int top0, topStep;
    int width, height;
    int tabIndex0, tabRowStep; // TabIndex = tabIndex0 + tabRowStep * row + column
    const char* props;
};
constexpr CellPattern cell{
    31, 26, 208, 28, 20, 22, 4, 20, "ReadOnly=true Alignment=2 Enabled=false BackColorWhenDisabled=true"};

// Row 0 takes its focus order before the page's Go home button and type popup (22, 23), the other
// rows after them.
struct RowTabException
{
    int row;
    int tabIndex0; // TabIndex = tabIndex0 + column
};
constexpr std::array<RowTabException, 1> rowTabExceptions{{{0, 1}}};

// The cursor starts at row 0, column 0: that cell starts enabled in a light cyan and is the only
// one with a key handler.
struct CellException
{
    int cell;
    const char* props;
    const char* events;
};
constexpr std::array<CellException, 1> cellExceptions{{
    {0, "ReadOnly=true Alignment=2 BackColor=0xA0FFFF BackColorWhenDisabled=true", "KeyDown"},
}};

struct LabelRow
{
    const char* name;
    const char* text;
    int left, top, tabIndex;
    bool column; // numbers a column, not a row
    std::size_t index;
};
// Column numbers above every fourth column, row numbers left of the grid; not quite aligned with
// the cells, as designed.
constexpr std::array<LabelRow, 9> numberLabels{{
    {"Label86", "0", 32, 186, 101, true, 0},
    {"Label87", "4", 136, 186, 102, true, 1},
    {"Label88", "8", 240, 186, 103, true, 2},
    {"Label89", "12", 342, 186, 104, true, 3},
    {"Label90", "16", 446, 186, 105, true, 4},
    {"Label91", "0", 12, 209, 106, false, 0},
    {"Label92", "1", 12, 237, 107, false, 1},
    {"Label93", "2", 12, 265, 108, false, 2},
    {"Label94", "3", 12, 292, 109, false, 3},
}};

DesignRecord cellRecord(LcdPage& page, int k)
{
    const int row = k / LcdColumns;
    const int column = k % LcdColumns;
    int tabIndex = cell.tabIndex0 + cell.tabRowStep * row + column;
    for (const RowTabException& e : rowTabExceptions)
        if (e.row == row)
            tabIndex = e.tabIndex0 + column;
    DesignRecord r{LcdPage::cellFields.name(k),
                   Kind::TextField,
                   OnPage,
                   PageLcd,
                   cell.left0 + cell.leftStep * column,
                   cell.top0 + cell.topStep * row,
                   cell.width,
                   cell.height,
                   "",
                   cell.props,
                   "",
                   tabIndex,
                   kit::into(page.cells[std::size_t(k)])};
    for (const CellException& e : cellExceptions) {
        if (e.cell == k) {
            r.props = e.props;
            r.events = e.events;
        }
    }
    return r;
}

} // namespace

Records lcdGridCells(WindowPages& pages)
{
    Records out;
    for (int k = 0; k < LcdRows * LcdColumns; ++k)
        out.push_back(cellRecord(pages.lcd, k));
    return out;
}

Records lcdGridLabels(WindowPages& pages)
{
    Records out;
    for (const LabelRow& l : numberLabels)
        out.push_back(
            {l.name, Kind::Label, OnPage, PageLcd, l.left, l.top, 18, 20, l.text, "TextAlign=1", "",
             l.tabIndex,
             kit::into(l.column ? pages.lcd.columnNumbers[l.index] : pages.lcd.rowNumbers[l.index])});
    return out;
}

using kit::Kind;

// Item indexes of the three popups are what the LCD replays select again, so their order is fixed;
// "16 x 2  LCD" and "20 x 4  LCD" carry two blanks before "LCD".

Records lcdHomeAndType(WindowPages& pages)
{
    return {
        {"PushButton34", Kind::PushButton, OnPage, PageLcd, 575, 290, 102, 22, "Go home", "", "Action", 22,
         kit::into(pages.lcd.home)},
        {"PopupMenu49", Kind::PopupMenu, OnPage, PageLcd, 29, 153, 150, 22,
         "LCD type\n16 x 2  LCD\n20 x 4  LCD", "", "Change", 23, kit::into(pages.lcd.type)},
    };
}

Records lcdPadAndCharList(WindowPages& pages)
{
    return {
        {"Listbox4", Kind::Listbox, OnPage, PageLcd, 31, 328, 514, 152, "No.\tCharacter List",
         "ColumnCount=2 ColumnWidths=\"40,472\"", "CellClick", 84, kit::into(pages.lcd.characters)},
        {"PushButton35", Kind::PushButton, OnPage, PageLcd, 610, 206, 30, 22, "↑", "", "Action", 85,
         kit::into(pages.lcd.up)},
        {"PushButton36", Kind::PushButton, OnPage, PageLcd, 611, 262, 30, 22, "↓", "", "Action", 86,
         kit::into(pages.lcd.down)},
        {"PushButton37", Kind::PushButton, OnPage, PageLcd, 575, 234, 30, 22, "←", "", "Action", 87,
         kit::into(pages.lcd.left)},
        {"PushButton38", Kind::PushButton, OnPage, PageLcd, 646, 234, 30, 22, "→", "", "Action", 88,
         kit::into(pages.lcd.right)},
        {"PushButton39", Kind::PushButton, OnPage, PageLcd, 576, 458, 102, 22, "Set char.", "Bold=true",
         "Action", 89, kit::into(pages.lcd.setChar)},
        {"PushButton41", Kind::PushButton, OnPage, PageLcd, 575, 410, 102, 22, "Load char.", "", "Action", 92,
         kit::into(pages.lcd.loadCharacters)},
    };
}

Records lcdCursorSetting(WindowPages& pages)
{
    return {
        {"PopupMenu59", Kind::PopupMenu, OnPage, PageLcd, 212, 153, 150, 22,
         "Cursor setting\nCursor off\nCursor on\nCursor blink off\nCursor blink on", "", "Change", 94,
         kit::into(pages.lcd.cursorSetting)},
    };
}

Records lcdReadoutsAndSetCursor(WindowPages& pages)
{
    return {
        {"TextField180", Kind::TextField, OnPage, PageLcd, 598, 328, 28, 22, "0", "ReadOnly=true Alignment=2",
         "KeyDown", 95, kit::into(pages.lcd.cursorX)},
        {"TextField181", Kind::TextField, OnPage, PageLcd, 657, 328, 20, 22, "0", "ReadOnly=true Alignment=2",
         "KeyDown", 96, kit::into(pages.lcd.cursorY)},
        {"Label84", Kind::Label, OnPage, PageLcd, 575, 329, 18, 20, "X :", "TextAlign=1", "", 97},
        {"Label85", Kind::Label, OnPage, PageLcd, 633, 329, 18, 20, "Y :", "TextAlign=1", "", 98},
        {"PopupMenu62", Kind::PopupMenu, OnPage, PageLcd, 395, 153, 150, 22,
         "Edit mode\nSet immediately\nMove then Set", "", "Change", 99, kit::into(pages.lcd.editMode)},
        // Only "Move then Set" needs it; the edit-mode handler enables it.
        {"PushButton44", Kind::PushButton, OnPage, PageLcd, 575, 367, 102, 22, "Set cursor",
         "Enabled=false Bold=true", "Action", 100, kit::into(pages.lcd.setCursor)},
    };
}

} // namespace ui::design
