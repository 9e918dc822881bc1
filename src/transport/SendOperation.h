#pragma once

#include "shared/OwedReplies.h"

#include <QString>
#include <QtGlobal>

namespace kit {
class HandlerTable;
class PopupMenu;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace transport {

// Send frames the request, logs it, arms the transaction timer and writes it to the port; one
// request is on the line at a time, so a new one is refused while another awaits its reply, none
// is sent to a closed port, and one that follows a request given up with its reply still owed
// waits for that reply (or its time-out) before it goes out. CLR log empties the packet area and
// abandons the outstanding transaction (a slave scan then moves on as after a time-out of its
// step, a play whose row waits for it ends on that row, and a play whose row waits behind a
// request the user sent during it goes on with that row); pressed while a request waits so,
// it lets the owed reply go and the request goes out, but for a slave scan's step that waits for
// a reply owed to one of the scan's own steps, which waits on: the late reply is the slave's
// given up.
class SendOperation
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void send(shared::AppContext& context);     // PushButton1_Action
    static void clearLog(shared::AppContext& context); // PushButton2_Action
    // Sends the request on the line again as the same transaction: its resend count goes on.
    // Every other push of Send starts a new transaction, counted from 0.
    static void resend(shared::AppContext& context);
    // Sends the TX field's request as the register tab's own, with the IREG_READ_flag its Execute
    // set: its reply alone goes to the register rows. Any other push of Send drops a flag of 1.
    static void sendRegisterRequest(shared::AppContext& context);
    // Whether a request is on its way and unanswered: sent, and its transaction timer running.
    // Neither tells alone: a slave scan whose last probe went unanswered leaves Executing_Command
    // at 1, and the timer also runs for the version probe's second, which times nothing out.
    static bool awaitingReply(const shared::AppContext& context);
    // Whether that request is a read of the register tab's: its reply goes into the ticked
    // register rows, copied or compared in the compare mode chosen.
    static bool awaitingRegisterRead(const shared::AppContext& context);
    // What would start an exchange of its own (a play) while a request awaits its reply is refused
    // as Send refuses, with the same message, and the waiting request goes on; CLR log can still
    // give it up. False, and nothing shown, when no request waits.
    static bool refusedWhileAwaiting(shared::AppContext& context);
    // A press that sends a request of its own, made while another awaits its reply, is refused as
    // Send refuses it, but before it takes a typed text, records a row or changes anything: it
    // leaves no trace for a play to repeat. False, and nothing shown, when no request waits. A
    // play's row pressing behind a request the user sent between its rows is refused so too, but
    // without a message: the row waits its turn (PlayMachine::noteWaitsTurn).
    static bool refusedPress(shared::AppContext& context);
    // The same for a popup choice that sends a request, asked first thing in its Change handler:
    // refused, the popup shows again what it showed before, without its handler running for that.
    static bool refusedChoice(shared::AppContext& context, kit::PopupMenu& popup);
    // The request on the line is no longer waited for: whatever of its reply comes later is owed
    // to it, and the next request waits for it while it is due.
    static void giveUp(shared::AppContext& context);

    // Whether a request sent waits to go out for a reply owed to an earlier one. A wait whose
    // timer was stopped from outside (a play stopped) is over, and its request with it: it never
    // went out, so nothing is outstanding.
    static bool holding(shared::AppContext& context);
    // The owed reply came whole, its time-out ran out or the user let it go: the request that
    // waited goes out now.
    static void releaseHeld(shared::AppContext& context);
    // When the reply to the request on the line is due at the latest, in ticks.
    static qint64 replyDueBy(const shared::AppContext& context);
    // Who sent the request on the line, for what it may still be owed.
    static shared::OwedReplies::Asker askerOnLine(const shared::AppContext& context);
    // Whether the request on the line was sent beside a running play, not for it (by the user,
    // between its rows): its reply moves no row and its failure does not end the play.
    static bool besidePlay(const shared::AppContext& context);
    // Once such a request is over (answered, failed for good, its time-out run out), a row that
    // waits its turn behind it goes (ReplyConsumers::lineFree).
    static void handLineFree(shared::AppContext& context);

    static constexpr int ScanTimeoutMs = 2000;
    static constexpr int ReadTimeoutMs = 10000;
    static constexpr int WriteTimeoutMs = 60000;

    // A play's row, pushed by the executor, that meets a request the user sent between the
    // play's rows (or a scan the user started) still on the line: the row waits its turn
    // (PlayMachine::noteWaitsTurn) and is played again once the line is free. False, and nothing
    // noted, for a press of the user's and for a request of the play's own.
    static bool rowWaitsTurn(shared::AppContext& context);

private:
    static bool refusedNew(shared::AppContext& context);
    static void refuse(shared::AppContext& context, const QString& message);
    static bool refusedBusy(shared::AppContext& context);
    static void hold(shared::AppContext& context, qint64 now);
    static void goOut(shared::AppContext& context);
};

} // namespace transport
