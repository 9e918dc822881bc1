#include "transport/SendOperation.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/Label.h"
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
#include "shared/UserMessage.h"
#include "transport/PacketArea.h"

#include <utility>

namespace transport {

void SendOperation::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton1_Action", &send);
    shared::bindPlain(table, context, "PushButton2_Action", &clearLog);
}

void SendOperation::resend(shared::AppContext& c)
{
    c.line.resending = true;
    PacketArea::of(c).send.push();
    c.line.resending = false;
}

bool SendOperation::awaitingReply(const shared::AppContext& c)
{
    return c.m.Executing_Command == 1 && PacketArea::of(c).transactionTimer.isRunning();
}

bool SendOperation::refusedWhileAwaiting(shared::AppContext& c)
{
    if (!awaitingReply(c))
        return false;
    shared::showMessage(c, TransportTexts::awaitingReplyMessage());
    return true;
}

void SendOperation::giveUp(shared::AppContext& c)
{
    auto& m = c.m;
    // A slave that is not there never answers, so its silence is owed nothing.
    if (m.Executing_Command != 1 || c.line.scan)
        return;
    const bool read = isReadRequest(c.line.text);
    c.owed.owe(read ? expectedReplyLength(c.line.text) : 2, m.one_block_string_count, read);
}

bool SendOperation::refusedNew(shared::AppContext& c)
{
    auto& m = c.m;
    const bool awaiting = awaitingReply(c);
    // A slave scan keeps its own way with a closed port: each step times out and the scan runs
    // to its end, where a refused step would leave it waiting for good.
    const bool closed = !PacketArea::of(c).serial.isOpen() && m.SLAVE_SCAN_MODE != 1;
    if (!awaiting && !closed)
        return false;
    // The builder that pushed has already put its request into the TX field and marked it as its
    // own; the request on the line is judged by both when its reply comes, so they are put back.
    if (awaiting) {
        PacketArea::of(c).tx.setText(c.line.text);
        m.IREG_READ_flag = c.line.registerFlag;
    } else if (m.Executing_Command == 0) {
        m.IREG_READ_flag = 0;
    }
    shared::ReplyConsumers::hand(c.replies.sendRefused, c);
    shared::showMessage(c, awaiting ? TransportTexts::awaitingReplyMessage()
                                    : TransportTexts::notConnectedMessage());
    return true;
}

void SendOperation::send(shared::AppContext& c)
{
    auto& m = c.m;
    if (!std::exchange(c.line.resending, false)) {
        if (refusedNew(c))
            return;
        // A new transaction: the resends of an earlier one, abandoned or failed, are not its own,
        // and neither is anything received before it goes out. A write left waiting after its
        // time-out is given up here.
        m.retry_count = 0;
        PacketArea::of(c).retryCount.setText(QStringLiteral("0"));
        giveUp(c);
        ReplyJudge::clearAccumulator(m);
    }
    c.owed.cancelSettle();
    auto& tx = PacketArea::of(c).tx;
    auto& timer = PacketArea::of(c).transactionTimer;
    auto& sendButton = PacketArea::of(c).send;
    auto& serial = PacketArea::of(c).serial;

    // A board whose flash is being written cannot answer. A resend gives its request up, so that
    // nothing is left waiting for a reply that cannot come; a play is over before the user is told.
    if (c.lineBusy.held(c)) {
        timer.stop();
        m.Executing_Command = 0;
        sendButton.setEnabled(true);
        shared::ReplyConsumers::hand(c.replies.sendRefused, c);
        c.lineBusy.tellHeld(c);
        return;
    }

    PacketArea::of(c).rxHex.setText(QString());
    sendButton.setEnabled(false);
    m.Executing_Command = 1;
    const QString t = tx.text();
    if (m.SLAVE_SCAN_MODE == 1)
        timer.setPeriod(ScanTimeoutMs);
    else
        timer.setPeriod(isReadRequest(t) ? ReadTimeoutMs : WriteTimeoutMs);
    timer.setMode(1);
    PacketArea::of(c).status.setText(TransportTexts::waitForTransaction());
    m.request_data_count = 0;
    m.data_count = 0;
    PacketArea::of(c).rxDecimal.setText(QString());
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
        shared::ReplyConsumers::hand(c.replies.sendRefused, c);
        shared::showMessage(c, TransportTexts::cannotSendMessage());
        sendButton.setEnabled(true);
        return;
    }

    PacketLog::clearBeforeRequest(c);
    PacketLog::append(c, t + trailerText(t) + QLatin1Char(' '));
    timer.start();
    c.line.text = t;
    c.line.registerFlag = m.IREG_READ_flag;
    c.line.scan = m.SLAVE_SCAN_MODE == 1;
    serial.write(frameBytes(t));
}

void SendOperation::clearLog(shared::AppContext& c)
{
    auto& m = c.m;
    giveUp(c);
    c.owed.cancelSettle();
    m.conv_rcv_hex_stream.clear();
    // The whole accumulator goes, its length and last byte with it, or the next reply would be
    // judged against stale counts.
    m.one_block_string_count = 0;
    m.separate_last_hex_string.clear();
    const auto& area = PacketArea::of(c);
    for (kit::TextField* field : {&area.tx, &area.rxHex, &area.rxDecimal, &area.log})
        field->setText(QString());
    auto& status = PacketArea::of(c).status;
    status.setTextColor(0x000000);
    m.retry_count = 0;
    status.setText(TransportTexts::waitForTransaction());
    PacketArea::of(c).retryCount.setText(QStringLiteral("0"));
    PacketArea::of(c).transactionTimer.stop();
    shared::ReplyConsumers::hand(c.asked.stopPlayStep, c);
    m.Executing_Command = 0;
    // An abandoned register read must not deliver into the register fields later.
    if (m.IREG_READ_flag == 1)
        m.IREG_READ_flag = 0;
    shared::ReplyConsumers::hand(c.asked.registerExecute, c, true);
}

} // namespace transport
