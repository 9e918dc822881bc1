#include "peripherals/lcd/LcdGrid.h"

#include "shared/AppContext.h"
#include "kit/Control.h"
#include "kit/Label.h"
#include "kit/TextField.h"
#include "peripherals/lcd/LcdCursor.h"
#include "ui/main_window/WindowPages.h"

namespace peripherals::lcd {

void LcdGrid::redraw(shared::AppContext& c)
{
    const auto& page = c.pages->lcd;
    const LcdCursor::Position p{c.m.LCD_cursor_X, c.m.LCD_cursor_Y};
    page.cursorX->setText(QString::number(p.x));
    page.cursorY->setText(QString::number(p.y));
    for (kit::TextField* field : page.cells)
        field->setEnabled(false);
    for (kit::TextField* field : page.cells)
        field->setBackColor(White);
    if (const auto cell = LcdCursor::cell(p)) {
        auto& field = *page.cells.at(std::size_t(*cell));
        field.setEnabled(true);
        field.setBackColor(CursorColour);
    }
}

void LcdGrid::applyType(shared::AppContext& c, int typeIndex)
{
    const bool wide = typeIndex != LcdCursor::TypeIndex16x2;
    const auto& page = c.pages->lcd;
    // The 16 x 2 display shows neither the column number 16 nor the rows numbered 2 and 3.
    for (kit::Label* label : {page.columnNumbers.back(), page.rowNumbers[2], page.rowNumbers[3]})
        label->setVisible(wide);
    const LcdCursor::Bounds narrow = LcdCursor::bounds(LcdCursor::TypeIndex16x2);
    for (std::size_t k = 0; k < page.cells.size(); ++k) {
        const int row = int(k) / LcdCursor::GridColumns;
        const int column = int(k) % LcdCursor::GridColumns;
        if (row > narrow.lastRow || column > narrow.lastColumn)
            page.cells[k]->setVisible(wide);
    }
}

} // namespace peripherals::lcd
