#include "peripherals/pio/PinRowTable.h"

namespace peripherals::pio {

const std::array<PinRow, PinRowTable::Count>& PinRowTable::rows()
{
    static const std::array<PinRow, Count> table = {{
        {"PORTB7", 0, 7, "CheckBox47", "PopupMenu14", "CheckBox108"},
        {"PORTB6", 0, 6, "CheckBox48", "PopupMenu15", "CheckBox109"},
        {"PORTB5", 0, 5, "CheckBox49", "PopupMenu16", "CheckBox110"},
        {"PORTB4", 0, 4, "CheckBox50", "PopupMenu17", "CheckBox111"},
        {"PORTB3", 0, 3, "CheckBox51", "PopupMenu18", "CheckBox112"},
        {"PORTB2", 0, 2, "CheckBox52", "PopupMenu19", "CheckBox113"},
        {"PORTB1", 0, 1, "CheckBox53", "PopupMenu20", "CheckBox114"},
        {"PORTB0", 0, 0, "CheckBox54", "PopupMenu21", "CheckBox115"},
        {"PORTC7", 1, 7, "CheckBox55", "PopupMenu22", "CheckBox116"},
        {"PORTC6", 1, 6, "CheckBox56", "PopupMenu23", "CheckBox117"},
        {"PORTC5", 1, 5, "CheckBox57", "PopupMenu24", "CheckBox118"},
        {"PORTC4", 1, 4, "CheckBox58", "PopupMenu25", "CheckBox119"},
        {"PORTC3", 1, 3, "CheckBox59", "PopupMenu26", "CheckBox120"},
        {"PORTC2", 1, 2, "CheckBox60", "PopupMenu27", "CheckBox121"},
        {"PORTC1", 1, 1, "CheckBox61", "PopupMenu28", "CheckBox122"},
        {"PORTC0", 1, 0, "CheckBox62", "PopupMenu29", "CheckBox123"},
        {"PORTD7", 2, 7, "CheckBox63", "PopupMenu30", "CheckBox124"},
        {"PORTD6", 2, 6, "CheckBox64", "PopupMenu31", "CheckBox125"},
        {"PORTD5", 2, 5, "CheckBox65", "PopupMenu32", "CheckBox126"},
        {"PORTD4", 2, 4, "CheckBox66", "PopupMenu33", "CheckBox127"},
        {"PORTD3", 2, 3, "CheckBox67", "PopupMenu34", "CheckBox128"},
        {"PORTD2", 2, 2, "CheckBox68", "PopupMenu35", "CheckBox129"},
        {"PORTD1", 2, 1, "CheckBox69", "PopupMenu36", "CheckBox130"},
        {"PORTD0", 2, 0, "CheckBox70", "PopupMenu37", "CheckBox131"},
    }};
    return table;
}

const PinRow* PinRowTable::find(QLatin1String name)
{
    for (const PinRow& pin : rows())
        if (name == QLatin1String(pin.name))
            return &pin;
    return nullptr;
}

} // namespace peripherals::pio
