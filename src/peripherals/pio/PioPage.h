#pragma once

#include "peripherals/pio/PinRowTable.h"
#include "peripherals/pio/PortTable.h"

#include <array>
#include <memory>

namespace kit {
class CheckBox;
class Form;
class PopupMenu;
class PushButton;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace peripherals::pio {

// The controls of the "PIO" tab: the 24 pin rows, each port's settling-time choice, the port
// chooser of the clear buttons and the buttons. Resolved once when the window has been built; the
// tab's handlers use these.
struct PioPage
{
    // One pin's row, as PinRowTable names it.
    struct PinControls
    {
        kit::CheckBox& edit;       // "Bit7" .. "Bit0"
        kit::PopupMenu& direction; // its row is the pin's direction code
        kit::CheckBox& interrupt;  // "Int."
    };
    struct PortControls
    {
        kit::PopupMenu& settling;
    };

    std::array<PinControls, PinRowTable::Count> pins; // in PinRowTable's order
    std::array<PortControls, PortTable::Count> ports; // B, C, D
    kit::PopupMenu& clearPort;     // PopupMenu13, the port "CLR check" and "CLR value" clear
    kit::PushButton& execute;      // PushButton14 "Execute"
    kit::PushButton& setInterrupt; // PushButton16 "Set Int."
    kit::PushButton& clearChecks;  // PushButton11 "CLR check"
    kit::PushButton& clearValues;  // PushButton15 "CLR value"

    // A design name missing from the form fails here, with its name.
    explicit PioPage(const kit::Form& form);

    // The controls of a row or a port of the tables themselves.
    const PinControls& pin(const PinRow& row) const;
    kit::PopupMenu& settling(const PioPort& port) const;

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const PioPage& of(const shared::AppContext& context);
};

} // namespace peripherals::pio
