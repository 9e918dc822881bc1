#pragma once

#include <array>

namespace kit {
class CheckBox;
class PopupMenu;
class PushButton;
} // namespace kit

namespace ui {

// The controls of the "PIO" tab, as PioPageDesign.cpp makes them.
struct PioPage
{
    static constexpr int PortCount = 3;
    static constexpr int BitCount = 8;

    // One pin's row: port B first, each port from bit 7 down.
    struct Pin
    {
        kit::CheckBox* edit = nullptr;       // "Bit7" .. "Bit0"
        kit::PopupMenu* direction = nullptr; // its row is the pin's direction code
        kit::CheckBox* interrupt = nullptr;  // "Int."
    };

    std::array<Pin, PortCount * BitCount> pins;
    std::array<kit::PopupMenu*, PortCount> settling{}; // each port's settling time: B, C, D
    kit::PopupMenu* clearPort = nullptr;               // the port "CLR check" and "CLR value" clear
    kit::PushButton* execute = nullptr;                // "Execute"
    kit::PushButton* setInterrupt = nullptr;           // "Set Int."
    kit::PushButton* clearChecks = nullptr;            // "CLR check"
    kit::PushButton* clearValues = nullptr;            // "CLR value"
};

} // namespace ui
