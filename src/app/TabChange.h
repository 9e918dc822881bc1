#pragma once

namespace kit {
class HandlerTable;
}

namespace shared {
struct AppContext;
}

namespace app {

// The main tab panel's change, whoever made it: the user's click, or a handler that sets the
// panel's value (the change then runs nested inside that handler).
class TabChange
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // TabPanel1_Change: bar-code focus, relabelling of the register rows, the tab row while
    // recording and "Write TabPanel script" are on, the motor-tab guard, the tick mark.
    static void change(shared::AppContext& context);
};

} // namespace app
