#pragma once

namespace shared {
struct AppContext;
}

namespace peripherals::lcd {

// The LCD tab's picture of the display: the cursor read-outs and the 80 cells, of which only the
// cursor's is enabled and tinted; and which cells the chosen display type shows.
class LcdGrid
{
public:
    static constexpr unsigned White = 0xFFFFFF;
    static constexpr unsigned CursorColour = 0x3CFFFF;

    // From Module1.LCD_cursor_X/Y: read-outs, every cell disabled, every cell white, then the
    // cursor's cell (none off the grid) enabled and tinted. Visibility is the type's, not touched.
    static void redraw(shared::AppContext& context);

    // The 20 x 4 display's extra cells and markers, hidden for the 16 x 2 type (index 1) and shown
    // for every other index. The cursor and its mark stay as they are.
    static void applyType(shared::AppContext& context, int typeIndex);
};

} // namespace peripherals::lcd
