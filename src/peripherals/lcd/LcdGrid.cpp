#include "peripherals/lcd/LcdGrid.h"

#include "shared/AppContext.h"
#include "kit/TextField.h"
#include "peripherals/lcd/LcdCommands.h"
#include "peripherals/lcd/LcdCursor.h"

namespace peripherals::lcd {

namespace {

constexpr int Cells = LcdCursor::GridRows * LcdCursor::GridColumns;

kit::TextField& cellField(shared::AppContext& c, int cell)
{
    return c.get<kit::TextField>(LcdCommands::cellName(cell));
}

} // namespace

void LcdGrid::redraw(shared::AppContext& c)
{
    const LcdCursor::Position p{c.m.LCD_cursor_X, c.m.LCD_cursor_Y};
    c.get<kit::TextField>("TextField180").setText(QString::number(p.x));
    c.get<kit::TextField>("TextField181").setText(QString::number(p.y));
    for (int k = 0; k < Cells; ++k)
        cellField(c, k).setEnabled(false);
    for (int k = 0; k < Cells; ++k)
        cellField(c, k).setBackColor(White);
    if (const auto cell = LcdCursor::cell(p)) {
        auto& field = cellField(c, *cell);
        field.setEnabled(true);
        field.setBackColor(CursorColour);
    }
}

void LcdGrid::applyType(shared::AppContext& c, int typeIndex)
{
    const bool wide = typeIndex != LcdCursor::TypeIndex16x2;
    for (const QString& name : LcdCommands::wideOnlyControls())
        c.form->control(name).setVisible(wide);
}

} // namespace peripherals::lcd
