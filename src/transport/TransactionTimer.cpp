#include "transport/TransactionTimer.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "transport/PacketNumber.h"
#include "shared/ReplyConsumers.h"
#include "transport/Request.h"
#include "transport/SendOperation.h"
#include "transport/TransportTexts.h"
#include "transport/VersionProbe.h"
#include "shared/UserMessage.h"
#include "transport/PacketArea.h"

namespace transport {

namespace {

// The request on the line is over for good: the play's own ends the play with `code`; one the user
// sent beside the play lets a row that waits its turn behind it go.
void overForGood(shared::AppContext& c, const QString& code)
{
    if (!SendOperation::besidePlay(c))
        shared::ReplyConsumers::hand(c.replies.playFailed, c, code);
    SendOperation::handLineFree(c);
}

} // namespace

void TransactionTimer::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "Timer1_Action", &fired);
}

void TransactionTimer::fired(shared::AppContext& c)
{
    if (VersionProbe::delayOver(c))
        return;
    timedOut(c);
    VersionProbe::resume(c);
}

void TransactionTimer::timedOut(shared::AppContext& c)
{
    auto& m = c.m;
    auto& send = *c.packetArea().send;

    // The reply a request waited for has not come within its time-out: nothing waits for it now.
    if (c.line.held) {
        SendOperation::releaseHeld(c);
        return;
    }

    // Whether the last try heard anything back at all: bytes that never made a reply tell of a
    // garbled line, none of a board that is not answering.
    const bool heardBytes = !m.conv_rcv_hex_stream.isEmpty();
    // The request that went out, whatever the field holds by now.
    const QString t = c.line.text;
    c.line.timedOut = true;
    // A read is sent again or given up, and the board may still answer the try that timed out; a
    // write stays outstanding.
    if (m.SLAVE_SCAN_MODE != 1 && isReadRequest(t))
        SendOperation::giveUp(c);
    m.conv_rcv_hex_stream.clear();
    m.separate_last_hex_string.clear();
    m.one_block_string_count = 0;
    m.expect_data_count = 0;
    m.request_data_count = 0;
    m.data_count = 0;
    auto& status = *c.packetArea().status;
    status.setText(TransportTexts::timedOut());
    send.setEnabled(true);
    shared::ReplyConsumers::hand(c.replies.portExecute, c, true);
    if (m.IREG_READ_flag == 1)
        shared::ReplyConsumers::hand(c.replies.registerExecute, c, true);

    if (startsWith(t, "B1"))
        PacketNumber::advance(c);

    if (m.SLAVE_SCAN_MODE == 1) {
        // No message and no resend: the scan takes its next step.
        shared::ReplyConsumers::hand(c.replies.scanGaveUp, c);
        // The last step given up ends the scan: a play's row behind a scan of the user's goes.
        SendOperation::handLineFree(c);
        return;
    }

    if (isReadRequest(t)) {
        if (m.retry_count <= MaxReadResends - 1) {
            m.retry_count += 1;
            c.packetArea().retryCount->setText(QString::number(m.retry_count));
            SendOperation::resend(c);
        } else {
            m.Executing_Command = 0;
            m.retry_count = 0;
            // The register tab's read has ended: its read-back must not land on a later read.
            if (m.IREG_READ_flag == 1)
                m.IREG_READ_flag = 0;
            status.setTextColor(0xFF0000);
            status.setText(TransportTexts::readFailed());
            overForGood(c, TransportTexts::readGivenUpCode());
            shared::showMessage(c, heardBytes ? TransportTexts::readGivenUpMessage()
                                              : TransportTexts::readUnansweredMessage());
        }
        return;
    }

    // A write is not resent: it stays outstanding so that a late acknowledge still counts.
    overForGood(c, TransportTexts::writeTimedOutCode());
    shared::showMessage(c, TransportTexts::writeTimedOutMessage());
}

} // namespace transport
