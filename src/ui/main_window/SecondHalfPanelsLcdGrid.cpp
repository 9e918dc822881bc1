#include "ui/main_window/SecondHalfPanelsTables.h"

#include <array>
#include <stdexcept>

namespace ui::panels {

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
};
// Column numbers above every fourth column, row numbers left of the grid; not quite aligned with
// the cells, as designed.
constexpr std::array<LabelRow, 9> numberLabels{{
    {"Label86", "0", 32, 186, 101},
    {"Label87", "4", 136, 186, 102},
    {"Label88", "8", 240, 186, 103},
    {"Label89", "12", 342, 186, 104},
    {"Label90", "16", 446, 186, 105},
    {"Label91", "0", 12, 209, 106},
    {"Label92", "1", 12, 237, 107},
    {"Label93", "2", 12, 265, 108},
    {"Label94", "3", 12, 292, 109},
}};

DesignRecord cellRecord(int k)
{
    const int row = k / LcdColumns;
    const int column = k % LcdColumns;
    int tabIndex = cell.tabIndex0 + cell.tabRowStep * row + column;
    for (const RowTabException& e : rowTabExceptions)
        if (e.row == row)
            tabIndex = e.tabIndex0 + column;
    DesignRecord r{"TextField" + std::to_string(LcdFirstCellNumber + k),
                   Kind::TextField,
                   "TabPanel1",
                   LcdPage,
                   cell.left0 + cell.leftStep * column,
                   cell.top0 + cell.topStep * row,
                   cell.width,
                   cell.height,
                   "",
                   cell.props,
                   "",
                   tabIndex};
    for (const CellException& e : cellExceptions) {
        if (e.cell == k) {
            r.props = e.props;
            r.events = e.events;
        }
    }
    return r;
}

} // namespace

Records lcdGridCells(int firstCell, int lastCell)
{
    if (firstCell < 0 || lastCell >= LcdRows * LcdColumns || firstCell > lastCell)
        throw std::out_of_range("LCD grid cell range");
    Records out;
    for (int k = firstCell; k <= lastCell; ++k)
        out.push_back(cellRecord(k));
    return out;
}

Records lcdGridLabels()
{
    Records out;
    for (const LabelRow& l : numberLabels)
        out.push_back({l.name, Kind::Label, "TabPanel1", LcdPage, l.left, l.top, 18, 20, l.text,
                       "TextAlign=1", "", l.tabIndex});
    return out;
}

} // namespace ui::panels
