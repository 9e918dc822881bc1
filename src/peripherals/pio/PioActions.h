#pragma once

#include "peripherals/pio/PioRequest.h"

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace peripherals::pio {

// The "PIO" tab's actions: Execute and Set Int., which send the pin set-up and the interrupt
// set-up, and the port clear selector with its two clear actions, which change the tab alone.
class PioActions
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void execute(shared::AppContext& context);         // "Execute"
    static void setInterrupt(shared::AppContext& context);    // "Set Int."
    static void selectorChanged(shared::AppContext& context); // the port clear selector
    static void clearChecks(shared::AppContext& context);     // "CLR check"
    static void clearValues(shared::AppContext& context);     // "CLR value"

    // The 24 pin rows, the settling popups, the role, the slave count and the packet number as
    // the packet builders take them.
    static PioRequest::Input input(const shared::AppContext& context);
};

} // namespace peripherals::pio
