#pragma once

#include "mcu/PinMapPlan.h"

#include <vector>

namespace kit {
class HandlerTable;
class PopupMenu;
} // namespace kit
namespace shared {
struct AppContext;
}
namespace ui {
struct McuPage;
}

namespace mcu {

// The pin functions of the board on the line (the stand-alone AVR popup the user chooses in, and
// the ARM master's popup that only a replayed row sets) and the hidden "PinMap" action that fits
// the port I/O, PWM / Motor and analog panels to the functions of the chosen role.
class PinMap
{
public:
    // What differs between the two function popups.
    struct FunctionPopup
    {
        const char* handler; // its Change handler's name
        kit::PopupMenu* ui::McuPage::*control;
        bool records;        // the AVR popup records its row; the ARM popup is never enabled
        bool takesBusPins;   // an I2C choice takes PC5 and PC4 off the port I/O tab
        int noneSetControls; // SPI / I2C controls disabled for a function of neither bus
    };
    static const std::vector<FunctionPopup>& popups();

    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // The hidden "PinMap" button.
    static void action(shared::AppContext& context);
    // A choice in either function popup.
    static void functionChanged(shared::AppContext& context, const FunctionPopup& popup);

    static PinMapPlan::Role role(const shared::AppContext& context);
    // Each set through the control's own setter, so the handlers of changed values run in turn.
    static void apply(shared::AppContext& context, const std::vector<PinMapSet>& sets);
};

} // namespace mcu
