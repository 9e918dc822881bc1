#include "transport/PortLoss.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "kit/Timer.h"
#include "shared/ReplyConsumers.h"
#include "transport/ReplyJudge.h"
#include "transport/ReplyTexts.h"
#include "transport/TransportTexts.h"
#include "shared/UserMessage.h"
#include "transport/PacketArea.h"

namespace transport {

void PortLoss::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "Serial1_PortLost", &lost);
}

void PortLoss::lost(shared::AppContext& c)
{
    auto& ports = *c.packetArea().ports;
    const QString port = ports.text();

    abandonTransaction(c);
    shared::ReplyConsumers::hand(c.replies.playFailed, c, TransportTexts::portLost());
    c.packetArea().serial->close();

    // As before the first Connect: nothing can be sent until a port is chosen again, and choosing
    // the same row again is a change that connects.
    c.packetArea().send->setEnabled(false);
    shared::ReplyConsumers::hand(c.replies.portExecute, c, false);
    ports.setListIndex(-1, kit::Fire::Never);

    auto& status = *c.packetArea().status;
    status.setTextColor(ReplyTexts::FailureColor);
    status.setText(TransportTexts::portLost());
    // Last, once nothing is left running: the box waits for the user.
    shared::showMessage(c, TransportTexts::portLostMessage(port));
}

void PortLoss::abandonTransaction(shared::AppContext& c)
{
    auto& m = c.m;
    // Its time-out would only resend to a closed port, and its reply can no longer come.
    c.packetArea().transactionTimer->stop();
    m.Executing_Command = 0;
    c.line.held = false;
    m.retry_count = 0;
    ReplyJudge::clearAccumulator(m);
    m.data_count = 0;
    if (m.IREG_READ_flag == 1)
        shared::ReplyConsumers::hand(c.replies.registerExecute, c, true);
    m.IREG_READ_flag = 0;
    // A slave scan cannot take its next step: it is over, and the next "Scan Slave" begins afresh.
    if (m.SLAVE_SCAN_MODE == 1) {
        m.SLAVE_SCAN_MODE = 0;
        m.DETECT_ACK = 0;
        shared::ReplyConsumers::hand(c.replies.scanCut, c);
    }
}

} // namespace transport
