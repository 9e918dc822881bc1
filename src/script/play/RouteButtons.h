#pragma once

#include "script/play/DispatchTable.h"

#include <array>

namespace kit {
class Form;
class PushButton;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace script::play {

// The hidden replay buttons of the command groups' routes, which only the executor pushes:
// resolved once when the window has been built, in the dispatch table's order.
struct RouteButtons
{
    std::array<kit::PushButton*, DispatchTable::Count> buttons;

    // A design name missing from the form fails here, with its name.
    explicit RouteButtons(const kit::Form& form);

    // The replay button of one of the dispatch table's routes.
    kit::PushButton& button(const GroupRoute& route) const;

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const RouteButtons& of(const shared::AppContext& context);
};

} // namespace script::play
