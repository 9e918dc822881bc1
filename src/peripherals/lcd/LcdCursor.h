#pragma once

#include <QString>

#include <optional>

namespace peripherals::lcd {

// The LCD cursor as plain arithmetic: where each cursor button puts it, the address the board's
// cursor register takes and the grid cell that shows it. Nothing here clamps: a cursor left
// beyond the display by a type change moves by the same signed tests as one inside it.
class LcdCursor
{
public:
    struct Position
    {
        int x = 0; // column
        int y = 0; // row
        bool operator==(const Position&) const = default;
    };

    struct Bounds
    {
        int lastColumn = 19;
        int lastRow = 3;
    };

    static constexpr int GridRows = 4;
    static constexpr int GridColumns = 20;
    static constexpr int TypeIndex16x2 = 1;

    // The LCD type popup's index: 1 is the 16 x 2 display, every other index (the title row too)
    // the 20 x 4 one.
    static Bounds bounds(int typeIndex);

    static Position home();
    static Position up(Position p);
    static Position down(Position p, Bounds b);
    static Position left(Position p, Bounds b);
    static Position right(Position p, Bounds b);
    static Position advance(Position p, Bounds b, int count);

    // Row x 64 + column in upper-case hex, one "0" before a single digit, never cut: rows 4 and
    // beyond give three digits or more.
    static QString addressText(Position p);
    // Whether the address fits the one byte of the cursor register.
    static bool addressFits(Position p);

    // The grid cell (0-79, row by row) of a position; none off the grid.
    static std::optional<int> cell(Position p);
};

} // namespace peripherals::lcd
