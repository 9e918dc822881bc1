#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace transport {

// Send frames the TX text, logs it, arms the transaction timer and writes it to the port;
// CLR log empties the packet area and abandons the outstanding transaction.
class SendOperation
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);

    static void send(app::AppContext& context);     // PushButton1_Action
    static void clearLog(app::AppContext& context); // PushButton2_Action

    static constexpr int ScanTimeoutMs = 2000;
    static constexpr int ReadTimeoutMs = 10000;
    static constexpr int WriteTimeoutMs = 60000;
};

} // namespace transport
