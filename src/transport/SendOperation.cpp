#include "transport/SendOperation.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "transport/Framing.h"
#include "transport/PacketLog.h"
#include "shared/ReplyConsumers.h"
#include "transport/ReplyJudge.h"
#include "transport/Request.h"
#include "transport/TransportTexts.h"
#include "transport/VersionProbe.h"
#include "shared/UserMessage.h"
#include "platform/TickClock.h"
#include "transport/PacketArea.h"

#include <utility>

namespace transport {

namespace {

qint64 now(const shared::AppContext& c)
{
    return c.services.clock ? c.services.clock->ticks() : 0;
}

constexpr qint64 TicksPerSecond = 60;

// What CLR log empties: the request field, the reply's fields and the packet log.
void emptyFields(shared::AppContext& c)
{
    const auto& area = c.packetArea();
    for (kit::TextField* field : {area.tx, area.rxHex, area.rxDecimal, area.log})
        field->setText(QString());
}

} // namespace

void SendOperation::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton1_Action", &send);
    shared::bindPlain(table, context, "PushButton2_Action", &clearLog);
}

void SendOperation::resend(shared::AppContext& c)
{
    c.line.resending = true;
    c.packetArea().send->push();
    c.line.resending = false;
}

void SendOperation::sendRegisterRequest(shared::AppContext& c)
{
    c.line.registerFlagGiven = true;
    c.packetArea().send->push();
    c.line.registerFlagGiven = false;
}

bool SendOperation::awaitingReply(const shared::AppContext& c)
{
    // The timer running for the version probe's second times nothing out.
    return c.m.Executing_Command == 1 && c.packetArea().transactionTimer->isRunning() && !c.probe.delaying;
}

bool SendOperation::awaitingRegisterRead(const shared::AppContext& c)
{
    return awaitingReply(c) && c.m.IREG_READ_flag == 1 && isReadRequest(c.line.text);
}

bool SendOperation::refusedWhileAwaiting(shared::AppContext& c)
{
    if (!awaitingReply(c))
        return false;
    shared::showMessage(c, TransportTexts::awaitingReplyMessage());
    return true;
}

bool SendOperation::refusedPress(shared::AppContext& c)
{
    VersionProbe::goFirst(c);
    if (!awaitingReply(c))
        return false;
    if (!rowWaitsTurn(c))
        refuse(c, TransportTexts::awaitingReplyMessage());
    return true;
}

bool SendOperation::besidePlay(const shared::AppContext& c)
{
    return c.m.SET_PON == 1 && !c.line.played;
}

void SendOperation::handLineFree(shared::AppContext& c)
{
    if (besidePlay(c) && !awaitingReply(c))
        shared::ReplyConsumers::hand(c.replies.lineFree, c);
}

bool SendOperation::rowWaitsTurn(shared::AppContext& c)
{
    // Whatever the user started is on the line, a request or a slave scan's step: the row waits
    // for it to be over, for a scan's end (and the mask write that follows it).
    if (!c.play.pushingRow() || c.line.played)
        return false;
    c.play.noteWaitsTurn();
    return true;
}

bool SendOperation::refusedChoice(shared::AppContext& c, kit::PopupMenu& popup)
{
    if (!awaitingReply(c))
        return false;
    // Put back before the message, whose own event loop draws the window.
    popup.refuseChange();
    return refusedPress(c);
}

// Nothing went out: a replayed row that asked for it holds no reply to wait for.
void SendOperation::refuse(shared::AppContext& c, const QString& message)
{
    shared::ReplyConsumers::hand(c.replies.sendRefused, c);
    shared::showMessage(c, message);
}

qint64 SendOperation::replyDueBy(const shared::AppContext& c)
{
    return c.line.sentAt + (qint64(c.line.periodMs) * TicksPerSecond + 999) / 1000;
}

shared::OwedReplies::Asker SendOperation::askerOnLine(const shared::AppContext& c)
{
    return c.line.scan ? shared::OwedReplies::Asker::Scan : shared::OwedReplies::Asker::Other;
}

void SendOperation::giveUp(shared::AppContext& c)
{
    auto& m = c.m;
    if (m.Executing_Command != 1)
        return;
    // A request that never went out is owed nothing, and what was owed before it still is.
    if (std::exchange(c.line.held, false))
        return;
    const bool late = c.line.timedOut || now(c) >= replyDueBy(c);
    // A slave that is not there never answers, so a scan step's silence past its time-out is owed
    // nothing, whether the time-out has been handled yet or not. One given up before then may
    // still be answered, and the scan's next step waits for that as long as the step would have.
    if (c.line.scan && late)
        return;
    c.owed.giveUp(c.line.text, askerOnLine(c), expectedReplyLength(c.line.text), c.line.heard, replyDueBy(c),
                  late);
}

bool SendOperation::holding(shared::AppContext& c)
{
    if (!c.line.held)
        return false;
    if (c.m.Executing_Command == 1 && c.packetArea().transactionTimer->isRunning())
        return true;
    c.line.held = false;
    if (c.m.Executing_Command == 1) {
        c.m.Executing_Command = 0;
        c.packetArea().send->setEnabled(true);
    }
    return false;
}

bool SendOperation::refusedNew(shared::AppContext& c)
{
    auto& m = c.m;
    VersionProbe::goFirst(c);
    const bool awaiting = awaitingReply(c);
    // A slave scan keeps its own way with a closed port: each step times out and the scan runs
    // to its end, where a refused step would leave it waiting for good.
    const bool closed = !c.packetArea().serial->isOpen() && m.SLAVE_SCAN_MODE != 1;
    if (!awaiting && !closed)
        return false;
    // The builder that pushed has already put its request into the TX field and marked it as its
    // own; the field shows the request on the line again, and the flag is the one it went out
    // with, which its reply is handed on by.
    if (awaiting) {
        c.packetArea().tx->setText(c.line.text);
        m.IREG_READ_flag = c.line.registerFlag;
    } else if (m.Executing_Command == 0) {
        m.IREG_READ_flag = 0;
    }
    if (awaiting && rowWaitsTurn(c))
        return true;
    refuse(c, awaiting ? TransportTexts::awaitingReplyMessage() : TransportTexts::notConnectedMessage());
    return true;
}

bool SendOperation::refusedBusy(shared::AppContext& c)
{
    // A board whose flash is being written cannot answer. A resend gives its request up, so that
    // nothing is left waiting for a reply that cannot come; a play is over before the user is told.
    if (!c.lineBusy.held(c))
        return false;
    c.packetArea().transactionTimer->stop();
    c.line.held = false;
    c.m.Executing_Command = 0;
    c.packetArea().send->setEnabled(true);
    shared::ReplyConsumers::hand(c.replies.sendRefused, c);
    c.lineBusy.tellHeld(c);
    return true;
}

void SendOperation::send(shared::AppContext& c)
{
    auto& m = c.m;
    const bool resending = std::exchange(c.line.resending, false);
    if (!resending) {
        // Only the register tab's own request goes out with its flag: one left set by an earlier
        // request (a write timed out, a read that a stopped play left owed) would pour this
        // request's reply into the register rows.
        if (!std::exchange(c.line.registerFlagGiven, false) && m.IREG_READ_flag == 1)
            m.IREG_READ_flag = 0;
        if (refusedNew(c))
            return;
        // A new transaction: the resends of an earlier one, abandoned or failed, are not its own,
        // and neither is anything received before it goes out. A write left waiting after its
        // time-out is given up here.
        m.retry_count = 0;
        c.packetArea().retryCount->setText(QStringLiteral("0"));
        giveUp(c);
        ReplyJudge::clearAccumulator(m);
    }
    auto& timer = *c.packetArea().transactionTimer;
    auto& sendButton = *c.packetArea().send;
    auto& serial = *c.packetArea().serial;

    if (refusedBusy(c))
        return;

    c.packetArea().rxHex->setText(QString());
    sendButton.setEnabled(false);
    m.Executing_Command = 1;
    // A resend repeats the request that went out, whatever the field holds by now.
    const QString t = resending ? c.line.text : c.packetArea().tx->text();
    int period = WriteTimeoutMs;
    if (m.SLAVE_SCAN_MODE == 1)
        period = ScanTimeoutMs;
    else if (isReadRequest(t))
        period = ReadTimeoutMs;
    // The request takes the timer: the version probe's second, if it ran, goes on after it.
    c.probe.delaying = false;
    timer.setPeriod(period);
    timer.setMode(1);
    c.packetArea().status->setText(TransportTexts::waitForTransaction());
    m.request_data_count = 0;
    m.data_count = 0;
    c.packetArea().rxDecimal->setText(QString());
    if (serial.isOpen()) {
        serial.flush();
        serial.waitUntilSent();
    }

    if (isReadRequest(t)) {
        m.request_data_count = requestedCountNibble(t);
        m.expect_data_count = expectedReplyLength(t);
    } else {
        m.expect_data_count = 2;
        m.request_data_count = 0;
    }

    if (!isSendable(t)) {
        // Nothing went out, so nothing is outstanding: a later byte must not be taken for a reply.
        timer.stop();
        m.Executing_Command = 0;
        refuse(c, TransportTexts::cannotSendMessage());
        sendButton.setEnabled(true);
        VersionProbe::resume(c);
        return;
    }

    c.line.text = t;
    if (!resending) {
        ++c.line.taken;
        c.line.played = VersionProbe::takenForPlay(c);
        c.line.probe = c.probe.sending;
    }
    c.line.registerFlag = m.IREG_READ_flag;
    c.line.scan = m.SLAVE_SCAN_MODE == 1;
    c.line.periodMs = period;
    // The board answers in order: while it still owes a reply, the bytes after this request would
    // be that reply's, so the request waits for it.
    if (c.owed.holdsLine(now(c))) {
        hold(c, now(c));
        return;
    }
    goOut(c);
}

void SendOperation::hold(shared::AppContext& c, qint64 at)
{
    c.line.held = true;
    c.packetArea().status->setText(TransportTexts::waitForOwedReply(c.owed.request()));
    // The transaction timer waits for the owed reply's time-out; the request's own starts when it
    // goes out.
    auto& timer = *c.packetArea().transactionTimer;
    timer.setPeriod(int(qMax<qint64>(1, (c.owed.dueBy() - at) * 1000 / TicksPerSecond)));
    timer.start();
}

void SendOperation::releaseHeld(shared::AppContext& c)
{
    c.owed.clear();
    if (!std::exchange(c.line.held, false))
        return;
    if (refusedBusy(c))
        return;
    c.packetArea().status->setText(TransportTexts::waitForTransaction());
    goOut(c);
}

void SendOperation::goOut(shared::AppContext& c)
{
    const QString& t = c.line.text;
    PacketLog::clearBeforeRequest(c);
    PacketLog::append(c, t + trailerText(t) + QLatin1Char(' '));
    auto& timer = *c.packetArea().transactionTimer;
    timer.setPeriod(c.line.periodMs);
    timer.start();
    c.line.sentAt = now(c);
    c.line.heard = 0;
    c.line.timedOut = false;
    c.packetArea().serial->write(frameBytes(t));
}

void SendOperation::clearLog(shared::AppContext& c)
{
    auto& m = c.m;
    const bool scanning = m.SLAVE_SCAN_MODE == 1;
    if (holding(c)) {
        // A slave scan's step waits for what one of the scan's steps given up may still send: a
        // slave that answers late does so within that step's time-out, and its reply taken for
        // the next step's would mark or spoil another slave. So the wait goes on, at most that
        // time-out; the press only empties the packet area.
        if (scanning && c.owed.asker() == shared::OwedReplies::Asker::Scan) {
            emptyFields(c);
            return;
        }
        // Pressed while a request waits for a reply still owed to one that is no scan step's (a
        // scan's first step may wait for a write from before it, up to a minute): the user says
        // the board will not send it, and the request that waited goes out.
        releaseHeld(c);
        return;
    }
    const bool givingUp = !scanning && awaitingReply(c);
    // With nothing on the line, the user says the board will not send what it still owes.
    if (m.Executing_Command == 1)
        giveUp(c);
    else
        c.owed.clear();
    m.conv_rcv_hex_stream.clear();
    // The whole accumulator goes, its length and last byte with it, or the next reply would be
    // judged against stale counts.
    m.one_block_string_count = 0;
    m.separate_last_hex_string.clear();
    emptyFields(c);
    auto& status = *c.packetArea().status;
    status.setTextColor(0x000000);
    m.retry_count = 0;
    status.setText(TransportTexts::waitForTransaction());
    c.packetArea().retryCount->setText(QStringLiteral("0"));
    c.packetArea().transactionTimer->stop();
    shared::ReplyConsumers::hand(c.replies.stopPlayStep, c);
    m.Executing_Command = 0;
    // An abandoned register read must not deliver into the register fields later.
    if (m.IREG_READ_flag == 1)
        m.IREG_READ_flag = 0;
    shared::ReplyConsumers::hand(c.replies.registerExecute, c, true);
    // A slave scan takes its next step as after a time-out of the step given up, or it would wait
    // for good; that step waits for any reply still owed to the one given up.
    if (scanning)
        shared::ReplyConsumers::hand(c.replies.scanGaveUp, c);
    // No reply will move on whoever waited for it. A request the user sent during a play is
    // given up alone: the play's row that waited behind it goes, as after the last step of the
    // user's scan given up.
    else if (givingUp && !besidePlay(c))
        shared::ReplyConsumers::hand(c.replies.requestGivenUp, c);
    VersionProbe::resume(c);
    handLineFree(c);
}

} // namespace transport
