/*
 * Maps a script row's group name to the replay button that serves it, by a linear search through
 * one fixed table. Buttons are kept as pointers to members of ReplayButtons, so the table is
 * independent of any window and a caller applies the route to its own set of buttons.
 */
#include "script/play/DispatchTable.h"

namespace script::play {

using R = ui::ScriptArea::ReplayButtons;

const std::array<GroupRoute, DispatchTable::Count>& DispatchTable::routes()
{
    // The flag is true for the "_Push_1" groups only. Count must match the number of rows: more
    // would not compile, and fewer would leave blank entries that find() still compares.
    static const std::array<GroupRoute, Count> table = {{
        {"MCU_panel_and_Push_1", &R::mcuPush, true},
        {"PLAY_panel_and_Push_1", &R::playPush, true},
        {"BINARY_panel_and_Push_1", &R::binaryPush, true},
        {"REG_panel_and_Push_1", &R::regPush, true},
        {"REG_adr_panel_and_Push_1", &R::adrPush, true},
        {"PIO_panel_and_Push_1", &R::pioPush, true},
        {"SPI_panel_and_Push_1", &R::spiPush, true},
        {"ADC_panel_and_Push_1", &R::adcPush, true},
        {"PWM_panel_and_Push_1", &R::pwmPush, true},
        {"LCD_panel_and_Push_1", &R::lcdPush, true},
        {"MCU_panel_and_Push_0", &R::mcuNoPush, false},
        {"PLAY_panel_and_Push_0", &R::playNoPush, false},
        {"BINARY_panel_and_Push_0", &R::binaryNoPush, false},
        {"REG_panel_and_Push_0", &R::regNoPush, false},
        {"REG_panel_and_Push_2", &R::regNoPush2, false},
        {"REG_adr_panel_and_Push_0", &R::adrNoPush, false},
        {"PIO_panel_and_Push_0", &R::pioNoPush, false},
        {"SPI_panel_and_Push_0", &R::spiNoPush, false},
        {"ADC_panel_and_Push_0", &R::adcNoPush, false},
        {"PWM_panel_and_Push_0", &R::pwmNoPush, false},
        {"LCD_panel_and_Push_0", &R::lcdNoPush, false},
    }};
    return table;
}

// The comparison is exact, including case.
const GroupRoute* DispatchTable::find(const QString& group)
{
    for (const GroupRoute& r : routes())
        if (group == QLatin1String(r.group))
            return &r;
    return nullptr;
}

} // namespace script::play
