#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace transport {

// The transaction timer (PacketArea::transactionTimer): its first firing after the first Connect
// sends the version probe; every later firing is the time-out of the outstanding request.
class TransactionTimer
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);
    static void fired(shared::AppContext& context); // Timer1_Action

    static constexpr int MaxReadResends = 10;
};

} // namespace transport
