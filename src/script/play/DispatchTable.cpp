#include "script/play/DispatchTable.h"

namespace script::play {

const std::array<GroupRoute, DispatchTable::Count>& DispatchTable::routes()
{
    static const std::array<GroupRoute, Count> table = {{
        {"MCU_panel_and_Push_1", "PushButton51", true},
        {"PLAY_panel_and_Push_1", "PushButton52", true},
        {"BINARY_panel_and_Push_1", "PushButton53", true},
        {"REG_panel_and_Push_1", "PushButton54", true},
        {"REG_adr_panel_and_Push_1", "PushButton55", true},
        {"PIO_panel_and_Push_1", "PushButton56", true},
        {"SPI_panel_and_Push_1", "PushButton57", true},
        {"ADC_panel_and_Push_1", "PushButton58", true},
        {"PWM_panel_and_Push_1", "PushButton59", true},
        {"LCD_panel_and_Push_1", "PushButton60", true},
        {"MCU_panel_and_Push_0", "PushButton61", false},
        {"PLAY_panel_and_Push_0", "PushButton62", false},
        {"BINARY_panel_and_Push_0", "PushButton63", false},
        {"REG_panel_and_Push_0", "PushButton64", false},
        {"REG_panel_and_Push_2", "PushButton81", false},
        {"REG_adr_panel_and_Push_0", "PushButton65", false},
        {"PIO_panel_and_Push_0", "PushButton66", false},
        {"SPI_panel_and_Push_0", "PushButton67", false},
        {"ADC_panel_and_Push_0", "PushButton68", false},
        {"PWM_panel_and_Push_0", "PushButton69", false},
        {"LCD_panel_and_Push_0", "PushButton70", false},
    }};
    return table;
}

const GroupRoute* DispatchTable::find(const QString& group)
{
    for (const GroupRoute& r : routes())
        if (group == QLatin1String(r.group))
            return &r;
    return nullptr;
}

} // namespace script::play
