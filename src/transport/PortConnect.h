#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace transport {

// The port popup: filled once when the window opens; choosing a port connects.
class PortConnect
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);

    static void fillPortList(app::AppContext& context); // PopupMenu1_Open
    static void connect(app::AppContext& context);      // PopupMenu1_Change
    static constexpr int ProbeDelayMs = 1000;
};

} // namespace transport
