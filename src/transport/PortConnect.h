#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace transport {

// The port popup: filled when the window opens and read afresh each time the user opens its list
// or a Connect row is played, so a device attached since is there; choosing a port connects.
class PortConnect
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void fillPortList(shared::AppContext& context);    // PopupMenu1_Open
    static void refreshPortList(shared::AppContext& context); // PopupMenu1_DropDown
    static void connect(shared::AppContext& context);         // PopupMenu1_Change
};

} // namespace transport
