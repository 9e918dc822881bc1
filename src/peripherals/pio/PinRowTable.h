#pragma once

#include "peripherals/pio/PortTable.h"

#include <QLatin1String>

#include <array>

namespace peripherals::pio {

// One pin's row on the "PIO" tab: the names of the handlers of its edit box ("Bit7" .. "Bit0"),
// its direction popup and its "Int." box, whose controls are ui::PioPage::pins[index]. A row keeps
// no state of its own: the pin's settings are its controls' values.
struct PinRow
{
    std::size_t index;           // its place in the table and in the page's pins
    const char* name;            // "PORTB7": every command of the pin begins with it
    int port;                    // index into PortTable: 0 B, 1 C, 2 D
    int bit;                     // 7 .. 0
    const char* editAction;      // the edit box's Action
    const char* directionChange; // the direction popup's Change
    const char* interruptAction; // the "Int." box's Action

    const PioPort& portRow() const { return PortTable::port(port); }
};

// The 24 pins, port B first and each port from bit 7 down to bit 0, the order in which the panel
// reads, clears and replays them.
class PinRowTable
{
public:
    static constexpr int Count = 24;
    static const std::array<PinRow, Count>& rows();
    static const PinRow& row(int index) { return rows().at(std::size_t(index)); }
    // The pin whose commands begin with `name` ("PORTB5"); nullptr for no pin of the tab.
    static const PinRow* find(QLatin1String name);
};

} // namespace peripherals::pio
