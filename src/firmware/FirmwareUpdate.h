#pragma once

namespace shared {
struct AppContext;
}

namespace firmware {

// The firmware update of the "Firm." page and its safe-mode switch. The programmer runs as the
// page's command (PageCommand): the window goes on answering, and its output and its end arrive in
// the output box as they come.
class FirmwareUpdate
{
public:
    static void update(shared::AppContext& c);         // PushButton72_Action
    static void safeModeSwitch(shared::AppContext& c); // CheckBox134_Action
};

} // namespace firmware
