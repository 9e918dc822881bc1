#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace transport {

// The transaction timer (PacketArea::transactionTimer): a firing that ends the version probe's
// second sends the probe (VersionProbe); every other firing is the time-out of the request on the
// line.
class TransactionTimer
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);
    static void fired(shared::AppContext& context); // Timer1_Action

    static constexpr int MaxReadResends = 10;

private:
    static void timedOut(shared::AppContext& context);
};

} // namespace transport
