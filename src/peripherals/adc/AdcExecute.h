#pragma once

#include "peripherals/adc/AdcRequest.h"

namespace kit {
class HandlerTable;
class PushButton;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace peripherals::adc {

// The "Analog" tab's Execute and Stop: the start or stop request
// built from the panel as it stands goes out through Send, and is recorded so that a replay
// presses the button again.
class AdcExecute
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void start(shared::AppContext& context);
    static void stop(shared::AppContext& context);
    // The panel, Module1's analog settings, the role and the packet number as the builder takes them.
    static AdcRequest::Input input(const shared::AppContext& context);

private:
    static void send(shared::AppContext& context, const AdcRequest::Result& request,
                     const kit::PushButton& button, const QString& command);
};

} // namespace peripherals::adc
