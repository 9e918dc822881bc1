#pragma once

#include <memory>

namespace kit {
class Form;
class TabPanel;
} // namespace kit

namespace shared {

struct AppContext;

// The window's tab panel, which holds every page: its change is the program's, and a play, the
// line editor and leaving show the page they need. Resolved once when the window has been built.
struct WindowTabs
{
    kit::TabPanel& panel; // TabPanel1, "MCU" .. "Firm."

    // A design name missing from the form fails here, with its name.
    explicit WindowTabs(const kit::Form& form);

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const WindowTabs& of(const AppContext& context);
};

} // namespace shared
