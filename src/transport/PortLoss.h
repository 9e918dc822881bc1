#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace transport {

// Serial1_PortLost: the open port failed for good (the adapter was pulled, the line hung up).
// Whatever was under way on it ends at once and the port is closed, ready to be chosen again.
class PortLoss
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);
    static void lost(app::AppContext& context);

private:
    static void abandonTransaction(app::AppContext& context);
};

} // namespace transport
