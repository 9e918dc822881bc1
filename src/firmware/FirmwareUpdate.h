#pragma once

namespace app {
struct AppContext;
}

namespace firmware {

// The firmware update of the "Firm." page and its safe-mode switch. The programmer runs while the
// window goes on answering; its output and its end arrive in the output box as they come.
class FirmwareUpdate
{
public:
    static void update(app::AppContext& c);         // PushButton72_Action
    static void safeModeSwitch(app::AppContext& c); // CheckBox134_Action

    // How long the programmer runs before the page says it is still running (it is never stopped).
    static constexpr int LimitMs = 30000;

    // True, once the user has been told, while an update's programmer runs: the board is being
    // written then, so nothing may talk to it, connect to it or start another programmer.
    static bool refusedWhileRunning(app::AppContext& c);
};

} // namespace firmware
