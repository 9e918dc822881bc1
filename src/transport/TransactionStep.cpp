#include "transport/TransactionStep.h"

#include "shared/AppContext.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "transport/PacketNumber.h"
#include "transport/ReceiveEvent.h"
#include "shared/ReplyConsumers.h"
#include "transport/ReplyJudge.h"
#include "transport/ReplyTexts.h"
#include "transport/Request.h"
#include "transport/SendOperation.h"
#include "transport/PacketArea.h"

namespace transport {

void TransactionStep::run(shared::AppContext& c, ReceiveEvent& event)
{
    auto& m = c.m;
    c.packetArea().rxHex->setText(m.conv_rcv_hex_stream);
    event.scanTransaction = m.SLAVE_SCAN_MODE == 1;
    // One request is on the line: the bytes since it went out are its reply, judged against the
    // request as it went out.
    const QString& tx = c.line.text;
    const auto verdict =
        ReplyJudge::judge(tx, m.one_block_string_count, m.separate_last_hex_string, m.expect_data_count);
    if (verdict != ReplyJudge::Verdict::Incomplete)
        c.owed.replyJudged(tx, SendOperation::askerOnLine(c), expectedReplyLength(tx), c.line.heard,
                           SendOperation::replyDueBy(c));
    switch (verdict) {
    case ReplyJudge::Verdict::Acknowledged:
        writeAcknowledged(c, event);
        break;
    case ReplyJudge::Verdict::NotAcknowledged:
        badReply(c, event, ReplyFault::XW);
        break;
    case ReplyJudge::Verdict::TooLong:
        badReply(c, event, ReplyFault::YR);
        break;
    case ReplyJudge::Verdict::ReadComplete:
        readComplete(c, event);
        break;
    case ReplyJudge::Verdict::Incomplete:
        c.packetArea().send->setEnabled(true);
        break;
    }
}

void TransactionStep::writeAcknowledged(shared::AppContext& c, ReceiveEvent& event)
{
    succeed(c, event, ReplyTexts::WriteSuccessColor, ReplyTexts::writeSuccess());
    c.packetArea().send->setEnabled(true);
    shared::ReplyConsumers::hand(c.replies.portExecute, c, true);
    endRegisterAccess(c);
    if (event.scanTransaction)
        shared::ReplyConsumers::hand(c.replies.scanWriteAnswered, c);
    else
        shared::ReplyConsumers::hand(c.replies.playAnswered, c);
}

void TransactionStep::readComplete(shared::AppContext& c, ReceiveEvent& event)
{
    auto& m = c.m;
    const ReplyJudge::ReadReply reply = ReplyJudge::walkRead(m.conv_rcv_hex_stream);
    // The data are stored and listed before the trailer is judged, so a bad reply shows them too.
    c.packetArea().rxDecimal->appendText(ReplyJudge::storeRead(m, reply));
    if (!reply.trailerOk) {
        badReply(c, event, ReplyFault::CC);
        return;
    }
    succeed(c, event, ReplyTexts::ReadSuccessColor, ReplyTexts::readSuccess());
    if (m.IREG_READ_flag == 1)
        shared::ReplyConsumers::hand(c.replies.registerRead, c, reply.bytes);
    showVersion(c);
    c.packetArea().send->setEnabled(true);
    shared::ReplyConsumers::hand(c.replies.portExecute, c, true);
    if (m.SLAVE_SCAN_MODE == 1 && m.SLAVE_VER_READ_MODE == 1)
        shared::ReplyConsumers::hand(c.replies.scanVersionRead, c);
    if (!event.scanTransaction)
        shared::ReplyConsumers::hand(c.replies.playAnswered, c);
}

void TransactionStep::succeed(shared::AppContext& c, ReceiveEvent& event, unsigned color,
                              const QString& status)
{
    auto& m = c.m;
    c.packetArea().transactionTimer->stop();
    addConvertedCode(c);
    m.Executing_Command = 0;
    ReplyJudge::clearAccumulator(m);
    m.data_count = 0;
    m.retry_count = 0;
    auto& label = *c.packetArea().status;
    label.setTextColor(color);
    label.setText(status);
    event.success = !event.scanTransaction;
    // Both packet number labels are written before anything is pushed, so a request built by a
    // pushed handler carries the new number.
    PacketNumber::advance(c);
}

void TransactionStep::badReply(shared::AppContext& c, ReceiveEvent& event, ReplyFault code)
{
    auto& m = c.m;
    ReplyJudge::clearAccumulator(m);
    if (m.retry_count >= MaxResends) {
        finalFailure(c, event, code);
        return;
    }
    const ReplyTexts::FaultInfo& fault = ReplyTexts::fault(code);
    auto& send = *c.packetArea().send;
    send.setEnabled(true);
    if (fault.enablesPortExecute)
        shared::ReplyConsumers::hand(c.replies.portExecute, c, true);
    m.retry_count += 1;
    c.packetArea().retryCount->setText(QString::number(m.retry_count));
    SendOperation::resend(c);
}

void TransactionStep::finalFailure(shared::AppContext& c, ReceiveEvent& event, ReplyFault code)
{
    auto& m = c.m;
    const ReplyTexts::FaultInfo& fault = ReplyTexts::fault(code);
    // Off for good: no later time-out may resend this request or report it a second time.
    c.packetArea().transactionTimer->stop();
    addConvertedCode(c);
    m.Executing_Command = 0;
    m.retry_count = 0;
    if (code == ReplyFault::CC)
        m.data_count = 0;
    auto& label = *c.packetArea().status;
    if (fault.statusTurnsRed)
        label.setTextColor(ReplyTexts::FailureColor);
    label.setText(fault.status);
    c.packetArea().send->setEnabled(true);
    if (fault.enablesPortExecute)
        shared::ReplyConsumers::hand(c.replies.portExecute, c, true);
    endRegisterAccess(c);
    if (m.SLAVE_SCAN_MODE == 1) {
        shared::ReplyConsumers::hand(c.replies.scanGaveUp, c);
        return;
    }
    if (!SendOperation::besidePlay(c)) {
        shared::ReplyConsumers::hand(c.replies.playFailed, c, fault.code);
        m.Auto_Play_Mode = 5;
        m.SET_PON = 0;
    }
    event.message = fault.message;
}

void TransactionStep::addConvertedCode(shared::AppContext& c)
{
    // Handed when the receiver closes the transaction, so neither the chunks of its reply nor its
    // resends repeat the request in a saved binary script.
    shared::ReplyConsumers::hand(c.replies.requestClosed, c, c.line.text);
}

void TransactionStep::showVersion(shared::AppContext& c)
{
    if (!c.line.probe && !ReplyJudge::isVersionProbe(c.line.text))
        return;
    auto& version = *c.packetArea().version;
    version.setText(ReplyJudge::versionText(c.packetArea().rxHex->text()));
    version.setTextColor(ReplyTexts::VersionColor);
}

void TransactionStep::endRegisterAccess(shared::AppContext& c)
{
    // The flag marks the register tab's request only while it is outstanding; left set, a later
    // read of any other kind would be poured into the register rows.
    if (c.m.IREG_READ_flag != 1)
        return;
    shared::ReplyConsumers::hand(c.replies.registerExecute, c, true);
    c.m.IREG_READ_flag = 0;
}

} // namespace transport
