#pragma once

#include <QString>

#include <array>

namespace kit {
class HandlerTable;
}

namespace app {

struct AppContext;

// The main tab panel's change, whoever made it: the user's click, or a handler that sets the
// panel's value (the change then runs nested inside that handler).
class TabChange
{
public:
    static constexpr int RecordedTabs = 10; // tabs 0-9; tab 10 ("Firm.") records nothing

    static void bind(kit::HandlerTable& table, AppContext& context);

    // TabPanel1_Change: bar-code focus, relabelling of the register rows, the tab row while
    // recording and "Write TabPanel script" are on, the motor-tab guard, the tick mark.
    static void change(AppContext& context);

    // The tab commands, indexed by tab, as recorded here and compared by the MCU replay. Tabs 3
    // and 9 are named after what they once held, not after their captions.
    static const std::array<const char*, RecordedTabs>& commands();
    // The command of a tab; empty for a tab that records nothing.
    static QString command(int tab);
    // The tab a command selects; -1 when it names none.
    static int tabOf(const QString& command);
    static QString group(); // "MCU_panel_and_Push_0"
};

} // namespace app
