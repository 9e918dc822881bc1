#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace transport {

// Send frames the TX text, logs it, arms the transaction timer and writes it to the port; one
// request is on the line at a time, so a new one is refused while another awaits its reply, and
// none is sent to a closed port. CLR log empties the packet area and abandons the outstanding
// transaction.
class SendOperation
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void send(shared::AppContext& context);     // PushButton1_Action
    static void clearLog(shared::AppContext& context); // PushButton2_Action
    // Sends the TX field's request again as the same transaction: its resend count goes on.
    // Every other push of Send starts a new transaction, counted from 0.
    static void resend(shared::AppContext& context);
    // Whether a request is on its way and unanswered: sent, and its transaction timer running.
    // Neither tells alone: a slave scan whose last probe went unanswered leaves Executing_Command
    // at 1, and the timer also runs before the version probe is sent.
    static bool awaitingReply(const shared::AppContext& context);
    // What would start an exchange of its own (a play) while a request awaits its reply is refused
    // as Send refuses, with the same message, and the waiting request goes on; CLR log can still
    // give it up. False, and nothing shown, when no request waits.
    static bool refusedWhileAwaiting(shared::AppContext& context);
    // The request on the line is no longer waited for: whatever of its reply comes later is owed
    // to it, not taken for the reply of another.
    static void giveUp(shared::AppContext& context);

    static constexpr int ScanTimeoutMs = 2000;
    static constexpr int ReadTimeoutMs = 10000;
    static constexpr int WriteTimeoutMs = 60000;

private:
    static bool refusedNew(shared::AppContext& context);
};

} // namespace transport
