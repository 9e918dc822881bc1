#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace peripherals::pio {

struct PinRow;
struct PioPort;

// The "PIO" tab's per-pin and per-port settings as the user (or a play) changes them: edit boxes,
// direction popups, "Int." boxes and settling-time popups. They only record and enable; nothing
// here sends, shows a message or sets another control's value.
class PinControls
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // A change of the pin's edit box: recording, port B's tick mark, the pin's popup and "Int." box.
    static void editBoxAction(shared::AppContext& context, const PinRow& pin);
    static void directionChange(shared::AppContext& context, const PinRow& pin);
    static void interruptBoxAction(shared::AppContext& context, const PinRow& pin);
    static void settlingChange(shared::AppContext& context, const PioPort& port);
};

} // namespace peripherals::pio
