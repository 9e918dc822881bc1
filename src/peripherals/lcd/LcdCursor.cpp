#include "peripherals/lcd/LcdCursor.h"

namespace peripherals::lcd {

LcdCursor::Bounds LcdCursor::bounds(int typeIndex)
{
    if (typeIndex == TypeIndex16x2)
        return {15, 1};
    return {19, 3};
}

LcdCursor::Position LcdCursor::home()
{
    return {0, 0};
}

LcdCursor::Position LcdCursor::up(Position p)
{
    if (p.y != 0)
        p.y -= 1;
    return p;
}

LcdCursor::Position LcdCursor::down(Position p, Bounds b)
{
    // Inequality, not an upper bound: a row left below the last one keeps going down.
    if (p.y != b.lastRow)
        p.y += 1;
    return p;
}

LcdCursor::Position LcdCursor::left(Position p, Bounds b)
{
    // Never compared with the last column: from beyond it the cursor steps back one at a time.
    if (p.x != 0) {
        p.x -= 1;
    } else if (p.y != 0) {
        p.y -= 1;
        p.x = b.lastColumn;
    }
    return p;
}

LcdCursor::Position LcdCursor::right(Position p, Bounds b)
{
    if (p.x < b.lastColumn) {
        p.x += 1;
    } else if (p.y != b.lastRow) {
        p.x = 0;
        p.y += 1;
    } else if (p.x == b.lastColumn) {
        // The last cell: the cursor rests one past it, where the next character would go.
        p.x = b.lastColumn + 1;
    }
    return p;
}

LcdCursor::Position LcdCursor::advance(Position p, Bounds b, int count)
{
    p.x += count;
    if (p.x <= b.lastColumn)
        return p;
    if (p.y != b.lastRow) {
        // One row down at most, however long the text.
        p.x -= b.lastColumn + 1;
        p.y += 1;
    } else {
        p.x = b.lastColumn + 1;
    }
    return p;
}

QString LcdCursor::addressText(Position p)
{
    const qint64 address = qint64(p.y) * 64 + p.x;
    QString text = QString::number(address, 16).toUpper();
    if (text.size() == 1)
        text.prepend(QLatin1Char('0'));
    return text;
}

bool LcdCursor::addressFits(Position p)
{
    const qint64 address = qint64(p.y) * 64 + p.x;
    return address >= 0 && address <= 0xFF;
}

std::optional<int> LcdCursor::cell(Position p)
{
    if (p.y < 0 || p.y >= GridRows || p.x < 0 || p.x >= GridColumns)
        return std::nullopt;
    return p.y * GridColumns + p.x;
}

} // namespace peripherals::lcd
