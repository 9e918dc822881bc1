#pragma once

#include "peripherals/pio/PioRequest.h"

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace peripherals::pio {

// The "PIO" tab's actions: Execute and Set Int., which send the pin set-up and the interrupt
// set-up, and the port clear selector with its two clear actions, which change the tab alone.
class PioActions
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);

    static void execute(app::AppContext& context);         // PushButton14_Action
    static void setInterrupt(app::AppContext& context);    // PushButton16_Action
    static void selectorChanged(app::AppContext& context); // PopupMenu13_Change
    static void clearChecks(app::AppContext& context);     // PushButton11_Action, "CLR check"
    static void clearValues(app::AppContext& context);     // PushButton15_Action, "CLR value"

    // The 24 pin rows, the settling popups, the role, the slave count and the packet number as
    // the packet builders take them.
    static PioRequest::Input input(const app::AppContext& context);
};

} // namespace peripherals::pio
