#include "peripherals/lcd/LcdGrid.h"

#include "shared/AppContext.h"
#include "kit/Control.h"
#include "kit/TextField.h"
#include "peripherals/lcd/LcdCursor.h"
#include "peripherals/lcd/LcdPage.h"

namespace peripherals::lcd {

void LcdGrid::redraw(shared::AppContext& c)
{
    const auto& page = LcdPage::of(c);
    const LcdCursor::Position p{c.m.LCD_cursor_X, c.m.LCD_cursor_Y};
    page.cursorX.setText(QString::number(p.x));
    page.cursorY.setText(QString::number(p.y));
    for (kit::TextField* field : page.cells)
        field->setEnabled(false);
    for (kit::TextField* field : page.cells)
        field->setBackColor(White);
    if (const auto cell = LcdCursor::cell(p)) {
        auto& field = page.cell(*cell);
        field.setEnabled(true);
        field.setBackColor(CursorColour);
    }
}

void LcdGrid::applyType(shared::AppContext& c, int typeIndex)
{
    const bool wide = typeIndex != LcdCursor::TypeIndex16x2;
    for (kit::Control* control : LcdPage::of(c).wideOnly)
        control->setVisible(wide);
}

} // namespace peripherals::lcd
