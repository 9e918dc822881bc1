#include "transport/VersionProbe.h"

#include "shared/AppContext.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "platform/TickClock.h"
#include "transport/SendOperation.h"
#include "transport/PacketArea.h"

#include <QtGlobal>

#include <utility>

namespace transport {

namespace {

constexpr qint64 TicksPerSecond = 60;

qint64 now(const shared::AppContext& c)
{
    return c.services.clock ? c.services.clock->ticks() : 0;
}

// Nothing of anyone else's is on its way or waits to go: the probe would be the only request.
bool lineFree(const shared::AppContext& c)
{
    return !SendOperation::awaitingReply(c) && !c.line.held && c.m.SLAVE_SCAN_MODE != 1 &&
           c.packetArea().serial->isOpen() && !c.lineBusy.held(c);
}

// The transaction timer runs for the probe's second: what is left of it, at least a moment.
void delay(shared::AppContext& c, qint64 ticksLeft)
{
    auto& timer = *c.packetArea().transactionTimer;
    timer.setPeriod(int(qMax<qint64>(1, ticksLeft * 1000 / TicksPerSecond)));
    timer.setMode(1);
    timer.start();
    c.probe.delaying = true;
}

void send(shared::AppContext& c)
{
    auto& tx = *c.packetArea().tx;
    // The probe through the master carries the current packet number; the direct one always F.
    if (c.asked.isRaspiMaster(c))
        tx.setText(QStringLiteral("B1") + c.packetArea().nextPacket->text() + QStringLiteral("1FF00"));
    else
        tx.setText(QStringLiteral("31F0FF"));
    c.m.timer_action_state = 1;
    c.probe.delaying = false;
    c.probe.sending = true;
    c.packetArea().send->push();
    c.probe.sending = false;
    c.probe.forPlay = false;
}

} // namespace

void VersionProbe::arm(shared::AppContext& c)
{
    if (c.m.timer_action_state != 0)
        return;
    c.probe.armed = true;
    c.probe.dueAt = now(c) + TicksPerSecond * DelayMs / 1000;
    // A request on the line keeps its own time-out: the probe goes once it is over.
    if (lineFree(c))
        delay(c, c.probe.dueAt - now(c));
}

bool VersionProbe::pending(const shared::AppContext& c)
{
    return c.probe.armed && c.m.timer_action_state == 0;
}

bool VersionProbe::delayOver(shared::AppContext& c)
{
    if (!std::exchange(c.probe.delaying, false) || !pending(c))
        return false;
    // A programmer writing the board holds the line: the probe goes after the next request.
    if (lineFree(c))
        send(c);
    return true;
}

void VersionProbe::resume(shared::AppContext& c)
{
    if (!pending(c) || !lineFree(c))
        return;
    if (c.probe.delaying && c.packetArea().transactionTimer->isRunning())
        return;
    delay(c, c.probe.dueAt - now(c));
}

void VersionProbe::goFirst(shared::AppContext& c)
{
    if (pending(c) && c.play.pushingRow() && now(c) >= c.probe.dueAt && lineFree(c))
        send(c);
}

bool VersionProbe::awaitedByRow(shared::AppContext& c)
{
    c.probe.forPlay = pending(c);
    return c.probe.forPlay;
}

bool VersionProbe::takenForPlay(const shared::AppContext& c)
{
    const bool rowWaits = c.probe.forPlay && c.play.phase(c.m) == shared::PlayMachine::Phase::AwaitingReply;
    if (c.probe.sending)
        return rowWaits;
    return !rowWaits && c.play.ownsRequestTakenNow(c.m);
}

void VersionProbe::playEnded(shared::AppContext& c)
{
    c.probe.forPlay = false;
    resume(c);
}

} // namespace transport
