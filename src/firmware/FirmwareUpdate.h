#pragma once

namespace app {
struct AppContext;
}

namespace firmware {

// The firmware update of the "Firm." page and its safe-mode switch.
class FirmwareUpdate
{
public:
    static void update(app::AppContext& c);         // PushButton72_Action
    static void safeModeSwitch(app::AppContext& c); // CheckBox134_Action

    // How long an update waits for its programmer before it lets the page go on (the programmer
    // itself is never stopped). Tests lower it.
    static constexpr int DefaultLimitMs = 30000;
    static int limitMs();
    static void setLimitMs(int ms);
};

} // namespace firmware
