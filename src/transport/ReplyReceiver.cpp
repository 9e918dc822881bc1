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
    run(context, guard, false);
}

void ReplyReceiver::run(shared::AppContext& context, const std::shared_ptr<Guard>& guard, bool settled)
{
    // A message box (the receiver's own, or one of a handler it pushed) runs the event loop, and
    // the port may report more data there. Judging it then would work on state the outer event is
    // still changing, so it waits and is read, in order, as soon as the outer event is done.
    if (guard->depth > 0) {
        guard->deferred = true;
        return;
    }
    auto& serial = PacketArea::of(context).serial;
    do {
        guard->deferred = false;
        struct Depth
        {
            int& depth;
            explicit Depth(int& d) : depth(d) { ++depth; }
            ~Depth() { --depth; }
        } depth(guard->depth);
        receive(context, guard, settled);
        settled = false;
        // A real port does not report data again while its report is still being handled, as it
        // is while a message waits for the user: what came meanwhile is read now.
    } while (guard->deferred || serial.bytesAvailable() > 0);
}

void ReplyReceiver::receive(shared::AppContext& c, const std::shared_ptr<Guard>& guard, bool settled)
{
    auto& m = c.m;
    ReceiveEvent event;
    m.separate_last_hex_string.clear();
    const QByteArray chunk = PacketArea::of(c).serial.readAll();
    const QString hex = ReplyJudge::accumulate(m, chunk);
    const bool outstanding = m.Executing_Command == 1;
    if (outstanding)
        ReplyJudge::keepAwaitedAtMost(m, ReplyJudge::awaitedLength(m) + c.owed.chars());
    else
        ReplyJudge::keepLatestReply(m);
    // Bytes while nothing waits belong to no request judged later; those owed to a request given
    // up are counted off.
    if (!outstanding)
        c.owed.pay(int(hex.size()));
    // The moment's wait ends with a look at the line, which may have brought nothing.
    if (!settled || !hex.isEmpty())
        PacketLog::append(c, hex + QLatin1Char(' '));

    if (outstanding)
        TransactionStep::run(c, event, settled);
    if (event.settle)
        c.owed.settle([&c, guard] { run(c, guard, true); });
    else if (outstanding)
        c.owed.cancelSettle();
    if (m.SET_PON == 1)
        shared::ReplyConsumers::hand(c.replies.playEventEnd, c, event);

    // Last, when every state change of the event is made: the box waits for the user, and
    // nothing the event does may hang on what the user does meanwhile.
    if (!event.message.isEmpty())
        shared::showMessage(c, event.message);
}

} // namespace transport
