#pragma once

#include "kit/ControlFamily.h"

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
    // Pin k's controls, in pin order: CheckBox47 .. CheckBox70, PopupMenu14 .. PopupMenu37 and
    // CheckBox108 .. CheckBox131.
    static constexpr kit::ControlFamily editBoxes{"CheckBox", 47};
    static constexpr kit::ControlFamily directionPopups{"PopupMenu", 14};
    static constexpr kit::ControlFamily interruptBoxes{"CheckBox", 108};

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
