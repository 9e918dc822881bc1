#pragma once

#include <array>
#include <cstddef>

namespace peripherals::pio {

// One column of the "PIO" tab: a port of the board, the settling-time choice above its pins
// (ui::PioPage::settling[index]) and the board registers that the panel's actions write for it.
struct PioPort
{
    std::size_t index;          // its place in the table, left to right
    char letter;                // 'B', 'C', 'D'
    const char* settlingChange; // the settling-time popup's Change handler
    const char* settlingStem;   // "Settring_time_PB": the settling commands begin with it
    bool editBoxesTakeTickMark; // port B's edit boxes restart the recorders' interval; C and D never
    int maskRegister;           // edit mask, 0x2D .. 0x2F
    int directionRegister;      // data direction, 0x22 / 0x24 / 0x26
    int portRegister;           // output level and pull-up, 0x23 / 0x25 / 0x27
    int settlingRegister;       // interrupt settling-time code, 0x28 .. 0x2A
    int interruptMaskRegister;  // pin interrupt mask, 0x66 .. 0x68
};

// Ports B, C and D, left to right as the tab shows them.
class PortTable
{
public:
    static constexpr int Count = 3;
    static const std::array<PioPort, Count>& ports();
    static const PioPort& port(int index) { return ports().at(std::size_t(index)); }
};

} // namespace peripherals::pio
