#include "script/play/RouteButtons.h"

#include "kit/Form.h"
#include "kit/PushButton.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

namespace script::play {

RouteButtons::RouteButtons(const kit::Form& form)
{
    const auto& routes = DispatchTable::routes();
    for (std::size_t i = 0; i < routes.size(); ++i)
        buttons[i] = &form.get<kit::PushButton>(QLatin1String(routes[i].replayButton));
}

kit::PushButton& RouteButtons::button(const GroupRoute& route) const
{
    return *shared::heldFor(buttons, DispatchTable::routes(), route);
}

const RouteButtons& RouteButtons::of(const shared::AppContext& c)
{
    return *c.routeButtons;
}

} // namespace script::play
