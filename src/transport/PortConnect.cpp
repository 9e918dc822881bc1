#include "transport/PortConnect.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "shared/ReplyConsumers.h"
#include "transport/TransportTexts.h"
#include "shared/UserMessage.h"
#include "transport/PacketArea.h"
#include "transport/VersionProbe.h"

namespace transport {

void PortConnect::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PopupMenu1_Open", &fillPortList);
    shared::bindPlain(table, context, "PopupMenu1_Change", &connect);
    shared::bindPlain(table, context, "PopupMenu1_DropDown", &refreshPortList);
}

namespace {

// The system's ports as it enumerates them now; Connect opens by an index into this enumeration.
QStringList enumeratedPorts(shared::AppContext& c)
{
    auto& serial = *c.packetArea().serial;
    const int n = serial.portCount();
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << serial.portName(i);
    return names;
}

} // namespace

void PortConnect::fillPortList(shared::AppContext& c)
{
    auto& popup = *c.packetArea().ports;
    popup.setListIndex(-1);
    for (const QString& name : enumeratedPorts(c))
        popup.addRow(name);
    c.m.timer_action_state = 0;
}

void PortConnect::refreshPortList(shared::AppContext& c)
{
    auto& popup = *c.packetArea().ports;
    const QStringList names = enumeratedPorts(c);
    if (names == popup.items())
        return;
    // The chosen row follows its port to its place in the new enumeration, and goes when the port
    // has gone; either way the open port stays as it is, so Connect does not run.
    const int chosen = popup.listIndex() >= 0 ? int(names.indexOf(popup.text())) : -1;
    popup.deleteAllRows(kit::Fire::Never);
    for (const QString& name : names)
        popup.addRow(name);
    popup.setListIndex(chosen, kit::Fire::Never);
}

void PortConnect::connect(shared::AppContext& c)
{
    auto& m = c.m;
    auto& popup = *c.packetArea().ports;
    // The port list is taken from the user while a programmer writes the board; nothing else may
    // connect to it either.
    if (c.lineBusy.refused(c))
        return;

    shared::ReplyConsumers::hand(c.replies.reloadBinaryList, c);

    const int index = popup.listIndex();
    if (index == -1)
        return;

    auto& serial = *c.packetArea().serial;
    if (!serial.open(index)) {
        const QString port = popup.text();
        // No port is open now, and Connect runs only on a change: left showing the port, the popup
        // would ignore the user's choosing it again once the cause is mended.
        popup.setListIndex(-1, kit::Fire::Never);
        shared::showMessage(c,
                            TransportTexts::openFailedMessage(serial.lastError(), serial.openFault(), port));
        return;
    }
    m.CONNECT_PON = 1;
    // A line of its own: nothing the last port owed can come on this one.
    c.owed.clear();

    // The MCU tab takes it from here: the slave lines, the scan buttons, its role choice locked.
    shared::ReplyConsumers::hand(c.replies.portOpened, c, index);

    shared::ReplyConsumers::hand(c.replies.stopPlayStep, c);
    // Only the first Connect of a run asks for the version, a second from now.
    VersionProbe::arm(c);
    c.packetArea().status->setText(TransportTexts::waitForTransaction());
    c.packetArea().send->setEnabled(true);
    shared::ReplyConsumers::hand(c.replies.portExecute, c, true);
}

} // namespace transport
