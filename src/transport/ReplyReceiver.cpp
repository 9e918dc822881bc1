#include "transport/ReplyReceiver.h"

#include "shared/AppContext.h"
#include "kit/HandlerTable.h"
#include "kit/SerialPort.h"
#include "transport/PacketLog.h"
#include "transport/ReceiveEvent.h"
#include "shared/ReplyConsumers.h"
#include "transport/ReplyJudge.h"
#include "transport/SendOperation.h"
#include "transport/TransactionStep.h"
#include "transport/VersionProbe.h"
#include "shared/UserMessage.h"
#include "transport/PacketArea.h"

namespace transport {

void ReplyReceiver::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    auto guard = std::make_shared<Guard>();
    table.add(QStringLiteral("Serial1_DataAvailable"),
              [&context, guard](kit::Control&, const kit::EventArgs&) {
                  dataAvailable(context, guard);
                  return false;
              });
}

void ReplyReceiver::dataAvailable(shared::AppContext& context, const std::shared_ptr<Guard>& guard)
{
    // A message box (the receiver's own, or one of a handler it pushed) runs the event loop, and
    // the port may report more data there. Judging it then would work on state the outer event is
    // still changing, so it waits and is read, in order, as soon as the outer event is done.
    if (guard->depth > 0) {
        guard->deferred = true;
        return;
    }
    auto& serial = *context.packetArea().serial;
    do {
        guard->deferred = false;
        struct Depth
        {
            int& depth;
            explicit Depth(int& d) : depth(d) { ++depth; }
            ~Depth() { --depth; }
        } depth(guard->depth);
        receive(context);
        // A real port does not report data again while its report is still being handled, as it
        // is while a message waits for the user: what came meanwhile is read now.
    } while (guard->deferred || serial.bytesAvailable() > 0);
}

void ReplyReceiver::receive(shared::AppContext& c)
{
    auto& m = c.m;
    ReceiveEvent event;
    const QByteArray chunk = c.packetArea().serial->readAll();
    if (SendOperation::holding(c)) {
        // Nothing of ours is on the line: these are the owed reply's bytes, and what comes beyond
        // it is nobody's. Once it is whole, the request that waited for it goes out.
        const QString hex = ReplyJudge::hexText(chunk);
        PacketLog::append(c, hex + QLatin1Char(' '));
        c.owed.pay(int(hex.size()));
        if (c.owed.isEmpty())
            SendOperation::releaseHeld(c);
    } else {
        m.separate_last_hex_string.clear();
        const QString hex = ReplyJudge::accumulate(m, chunk);
        const bool outstanding = m.Executing_Command == 1;
        if (outstanding) {
            c.line.heard += int(hex.size());
            ReplyJudge::keepAwaitedAtMost(m, ReplyJudge::awaitedLength(m));
        } else {
            // Bytes while nothing waits belong to no request judged later; those owed to a request
            // given up are counted off.
            ReplyJudge::keepLatestReply(m);
            c.owed.pay(int(hex.size()));
        }
        PacketLog::append(c, hex + QLatin1Char(' '));
        if (outstanding)
            TransactionStep::run(c, event);
    }
    if (m.SET_PON == 1)
        shared::ReplyConsumers::hand(c.replies.playEventEnd, c, event);
    SendOperation::handLineFree(c);
    VersionProbe::resume(c);

    // Last, when every state change of the event is made: the box waits for the user, and
    // nothing the event does may hang on what the user does meanwhile.
    if (!event.message.isEmpty())
        shared::showMessage(c, event.message);
}

} // namespace transport
