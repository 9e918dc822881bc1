#include "transport/ReplyReceiver.h"

#include "shared/AppContext.h"
#include "kit/HandlerTable.h"
#include "kit/SerialPort.h"
#include "platform/Dialogs.h"
#include "transport/PacketLog.h"
#include "transport/ReceiveEvent.h"
#include "shared/ReplyConsumers.h"
#include "transport/ReplyJudge.h"
#include "transport/SendOperation.h"
#include "transport/TransactionStep.h"

#include <memory>

namespace transport {

void ReplyReceiver::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    auto guard = std::make_shared<Guard>();
    table.add(QStringLiteral("Serial1_DataAvailable"),
              [&context, guard](kit::Control&, const kit::EventArgs&) {
                  dataAvailable(context, *guard);
                  return false;
              });
}

void ReplyReceiver::dataAvailable(shared::AppContext& context, Guard& guard)
{
    // A message box (the receiver's own, or one of a handler it pushed) runs the event loop, and
    // the port may report more data there. Judging it then would work on state the outer event is
    // still changing, so it waits and is read, in order, as soon as the outer event is done.
    if (guard.depth > 0) {
        guard.deferred = true;
        return;
    }
    do {
        guard.deferred = false;
        struct Depth
        {
            int& depth;
            explicit Depth(int& d) : depth(d) { ++depth; }
            ~Depth() { --depth; }
        } depth(guard.depth);
        receive(context);
    } while (guard.deferred);
}

void ReplyReceiver::receive(shared::AppContext& c)
{
    auto& m = c.m;
    ReceiveEvent event;
    m.separate_last_hex_string.clear();
    const QByteArray chunk = c.get<kit::SerialPort>("Serial1").readAll();
    const QString hex = ReplyJudge::accumulate(m, chunk);
    if (!SendOperation::awaitingReply(c))
        ReplyJudge::keepOneReplyAtMost(m);
    PacketLog::append(c, hex + QLatin1Char(' '));

    if (m.Executing_Command == 1)
        TransactionStep::run(c, event);
    if (m.SET_PON == 1)
        shared::ReplyConsumers::hand(c.replies.playEventEnd, c, event);

    // Last, when every state change of the event is made: the box waits for the user, and
    // nothing the event does may hang on what the user does meanwhile.
    if (!event.message.isEmpty() && c.services.dialogs)
        c.services.dialogs->message(event.message);
}

} // namespace transport
