#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace transport {

// Serial1_PortLost: the open port failed for good (the adapter was pulled, the line hung up).
// Whatever was under way on it ends at once and the port is closed, ready to be chosen again.
class PortLoss
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);
    static void lost(shared::AppContext& context);

private:
    static void abandonTransaction(shared::AppContext& context);
};

} // namespace transport
