/*
 * Pins the cursor arithmetic of the LCD tab with tables of positions before and after a move.
 * Bounds chosen by the display type index limit the moves, while the address and the grid cell are
 * worked out from the position alone. Many rows start outside the display on purpose, because the
 * moves have fixed results there too.
 */
#include "peripherals/lcd/LcdCursor.h"

#include <gtest/gtest.h>

using peripherals::lcd::LcdCursor;
using P = LcdCursor::Position;

namespace {

// Type index 1 is the 16 x 2 display, with last column 15 and last row 1; index 2 is 20 x 4, with
// last column 19 and last row 3.
const LcdCursor::Bounds Narrow = LcdCursor::bounds(1);
const LcdCursor::Bounds Wide = LcdCursor::bounds(2);

} // namespace

TEST(LcdCursor, BoundsFollowTheTypeIndex)
{
    // Index 1 alone selects the narrow bounds; the title row 0, no choice (-1) and an index past
    // the list fall back to 20 x 4.
    for (int index : {-1, 0, 2, 3}) {
        EXPECT_EQ(LcdCursor::bounds(index).lastColumn, 19) << index;
        EXPECT_EQ(LcdCursor::bounds(index).lastRow, 3) << index;
    }
    EXPECT_EQ(Narrow.lastColumn, 15);
    EXPECT_EQ(Narrow.lastRow, 1);
}

TEST(LcdCursor, UpAndDown)
{
    struct Case
    {
        bool down;
        LcdCursor::Bounds bounds;
        P before, after;
    };
    const Case cases[] = {
        {false, Wide, {0, 0}, {0, 0}},
        {false, Wide, {3, 3}, {3, 2}},
        {false, Wide, {3, 1}, {3, 0}},
        {false, Narrow, {0, 1}, {0, 0}},
        {false, Wide, {0, 5}, {0, 4}},
        {false, Narrow, {17, 1}, {17, 0}},
        {false, Wide, {20, 3}, {20, 2}},
        {true, Narrow, {0, 0}, {0, 1}},
        {true, Narrow, {0, 1}, {0, 1}},
        {true, Wide, {0, 0}, {0, 1}},
        {true, Wide, {0, 2}, {0, 3}},
        {true, Wide, {0, 3}, {0, 3}},
        {true, LcdCursor::bounds(0), {0, 2}, {0, 3}},
        // Below the 16 x 2 display's last row the test of inequality keeps going down.
        {true, Narrow, {0, 2}, {0, 3}},
        {true, Narrow, {0, 3}, {0, 4}},
        {true, Narrow, {0, 5}, {0, 6}},
        {true, Narrow, {17, 0}, {17, 1}},
    };
    for (const Case& c : cases) {
        // Moving up needs no bounds, since row 0 is the top of both displays, and it leaves the
        // column alone even when that lies off the display.
        const P after = c.down ? LcdCursor::down(c.before, c.bounds) : LcdCursor::up(c.before);
        EXPECT_EQ(after, c.after) << (c.down ? "down " : "up ") << c.before.x << "," << c.before.y;
    }
}

TEST(LcdCursor, LeftAndRight)
{
    struct Case
    {
        bool right;
        LcdCursor::Bounds bounds;
        P before, after;
    };
    // On the last row "->" stops one column past the end, at 20 or 16, and stays there. On other
    // rows a column at or past the last one wraps to column 0 of the next row, so on the narrow
    // display {19, 3} goes on to {0, 4}.
    const Case cases[] = {
        {false, Wide, {0, 0}, {0, 0}},
        {false, Narrow, {0, 1}, {15, 0}},
        {false, Wide, {0, 1}, {19, 0}},
        {false, Wide, {5, 2}, {4, 2}},
        {false, Wide, {20, 3}, {19, 3}},
        {false, Narrow, {16, 1}, {15, 1}},
        // "<-" never compares with the last column: from beyond it, one column at a time.
        {false, Narrow, {17, 0}, {16, 0}},
        {false, Narrow, {17, 2}, {16, 2}},
        {false, Wide, {0, 3}, {19, 2}},
        {true, Wide, {19, 0}, {0, 1}},
        {true, Wide, {0, 0}, {1, 0}},
        {true, Wide, {19, 3}, {20, 3}},
        {true, Wide, {20, 3}, {20, 3}},
        {true, Narrow, {15, 1}, {16, 1}},
        {true, Narrow, {16, 1}, {16, 1}},
        {true, Narrow, {18, 1}, {18, 1}},
        {true, Narrow, {15, 0}, {0, 1}},
        {true, Narrow, {17, 0}, {0, 1}},
        {true, Narrow, {15, 2}, {0, 3}},
        {true, Narrow, {19, 3}, {0, 4}},
        {true, Wide, {20, 1}, {0, 2}},
        {true, Wide, {3, 1}, {4, 1}},
    };
    for (const Case& c : cases) {
        const P after = c.right ? LcdCursor::right(c.before, c.bounds) : LcdCursor::left(c.before, c.bounds);
        EXPECT_EQ(after, c.after) << (c.right ? "right " : "left ") << c.before.x << "," << c.before.y;
    }
}

TEST(LcdCursor, AdvanceTable)
{
    struct Case
    {
        LcdCursor::Bounds bounds;
        P before;
        int length;
        P after;
    };
    // One wrap at most is made, and it takes off one row's width: Narrow {11, 0} plus 20 is 31,
    // less 16 is column 15 of row 1. Narrow {15, 0} plus 20 leaves 19, which is kept although the
    // row ends at 15. A length of 0 still wraps a column that is already past the end, as {20, 2}
    // shows.
    const Case cases[] = {
        {Wide, {0, 0}, 5, {5, 0}},      {Wide, {14, 0}, 5, {19, 0}},
        {Wide, {15, 0}, 5, {0, 1}},     {Wide, {0, 0}, 20, {0, 1}},
        {Wide, {5, 2}, 20, {5, 3}},     {Wide, {14, 3}, 5, {19, 3}},
        {Wide, {15, 3}, 5, {20, 3}},    {Wide, {20, 3}, 7, {20, 3}},
        {Wide, {20, 3}, 0, {20, 3}},    {Wide, {20, 2}, 20, {20, 3}},
        {Wide, {20, 2}, 0, {0, 3}},     {Wide, {7, 1}, 0, {7, 1}},
        {Narrow, {10, 0}, 5, {15, 0}},  {Narrow, {11, 0}, 5, {0, 1}},
        {Narrow, {11, 0}, 20, {15, 1}}, {Narrow, {12, 0}, 20, {16, 1}},
        {Narrow, {15, 0}, 20, {19, 1}}, {Narrow, {15, 1}, 1, {16, 1}},
        {Narrow, {3, 3}, 20, {7, 4}},   {LcdCursor::bounds(0), {15, 0}, 5, {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LcdCursor::advance(c.before, c.bounds, c.length), c.after)
            << c.before.x << "," << c.before.y << " + " << c.length;
}

TEST(LcdCursor, HomeIsTheFirstCell)
{
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(LcdCursor::home(), (P{0, 0}));
}

TEST(LcdCursor, AddressText)
{
    struct Case
    {
        P p;
        const char* text;
        bool fits;
    };
    // The address is 64 * y + x in hex with at least two digits: {5, 2} is 133, "85". It fits
    // while it is at most 255, so {63, 3}, "FF", is the last that does and {0, 4}, "100", does
    // not.
    const Case cases[] = {
        {{0, 0}, "00", true},  {{15, 0}, "0F", true},  {{16, 0}, "10", true},    {{0, 1}, "40", true},
        {{16, 1}, "50", true}, {{5, 2}, "85", true},   {{20, 2}, "94", true},    {{19, 3}, "D3", true},
        {{20, 3}, "D4", true}, {{0, 4}, "100", false}, {{0, 64}, "1000", false}, {{63, 3}, "FF", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LcdCursor::addressText(c.p), QLatin1String(c.text)) << c.text;
        EXPECT_EQ(LcdCursor::addressFits(c.p), c.fits) << c.text;
    }
}

TEST(LcdCursor, CellOfAPosition)
{
    struct Case
    {
        P p;
        int cell; // -1: none
    };
    // Cells count 20 to a row whatever the display type: {7, 2} is 2 * 20 + 7 = 47. Column 20
    // would run into the next row's cells or past cell 79, so a position off the grid has to give
    // no cell.
    const Case cases[] = {
        {{0, 0}, 0},  {{19, 0}, 19}, {{0, 1}, 20}, {{7, 2}, 47},  {{19, 3}, 79}, {{16, 1}, 36},
        {{0, 3}, 60}, {{20, 3}, -1}, {{0, 4}, -1}, {{-1, 0}, -1}, {{0, -1}, -1},
    };
    for (const Case& c : cases) {
        const auto cell = LcdCursor::cell(c.p);
        EXPECT_EQ(cell.value_or(-1), c.cell) << c.p.x << "," << c.p.y;
    }
}
