#pragma once

#include <QString>

#include <array>

namespace mcu {

// The main tab panel's commands, indexed by tab, as its change records them and the MCU replay
// compares them. They are rows of the MCU group. Tabs 3 and 9 are named after what they once held,
// not after their captions.
class TabCommands
{
public:
    static constexpr int RecordedTabs = 10; // tabs 0-9; tab 10 ("Firm.") records nothing

    static const std::array<const char*, RecordedTabs>& commands();
    // The command of a tab; empty for a tab that records nothing.
    static QString command(int tab);
    // The tab a command selects; -1 when it names none.
    static int tabOf(const QString& command);
    static QString group(); // "MCU_panel_and_Push_0"
};

} // namespace mcu
