#include "shared/WindowTabs.h"

#include "kit/Form.h"
#include "kit/TabPanel.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

namespace shared {

WindowTabs::WindowTabs(const kit::Form& f) : panel(resolvedControl<kit::TabPanel>(f, "TabPanel1")) {}

const WindowTabs& WindowTabs::of(const AppContext& c)
{
    return *c.windowTabs;
}

} // namespace shared
