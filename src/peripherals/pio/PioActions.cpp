#include "peripherals/pio/PioActions.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "peripherals/pio/PinRowTable.h"
#include "ui/main_window/WindowPages.h"
#include "peripherals/pio/PioVocabulary.h"
#include "peripherals/pio/PortTable.h"
#include "script/play/Continuation.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "transport/PacketLog.h"
#include "transport/PacketArea.h"
#include "transport/SendOperation.h"

namespace peripherals::pio {

namespace {

// Every button records before its own checks, so a press they refuse still leaves its row; a
// press by program while the button is disabled records nothing.
void recordPress(shared::AppContext& c, const kit::PushButton& button, const QString& command)
{
    if (button.enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {command, QString(), PioVocabulary::actionGroup()});
}

void send(shared::AppContext& c, const QString& request)
{
    c.packetArea().tx->setText(request);
    c.packetArea().send->push();
}

void showMessage(shared::AppContext& c, const QString& text)
{
    shared::showMessage(c, text);
}

// How a clear action goes through one port: its pins from `topBit` down to bit 0, either each
// pin's steps together or every pin's first step before any pin's second.
struct Sweep
{
    int topBit;
    bool pinByPin;
};

// "CLR check" and "CLR value": one routine, told apart by this.
struct ClearAction
{
    kit::PushButton* ui::PioPage::*button;
    QString (*command)();
    const char* message; // selector on "CLR port"
    bool continuesAfterRefusal;
    std::array<Sweep, PortTable::Count> sweeps;
    void (*first)(shared::AppContext&, const PinRow&);
    void (*then)(shared::AppContext&, const PinRow&); // nullptr: one step a pin
};

// The box's own handler runs on a real change: it records the pin's edit-off row and locks the
// popup and the "Int." box.
void uncheckEditBox(shared::AppContext& c, const PinRow& pin)
{
    c.pages->pio.pins[pin.index].edit->setValue(false);
}

// Also for a box that was clear already, whose popup the box's handler would not reach.
void lockDirection(shared::AppContext& c, const PinRow& pin)
{
    c.pages->pio.pins[pin.index].direction->setEnabled(false);
}

// Only pins the user may edit and has marked: a box locked by the pin map keeps its pin's choice
// even when checked.
void resetDirection(shared::AppContext& c, const PinRow& pin)
{
    const auto& controls = c.pages->pio.pins[pin.index];
    if (controls.edit->enabled() && controls.edit->value())
        controls.direction->setListIndex(0);
}

const ClearAction ClearChecks = {
    &ui::PioPage::clearChecks,
    &PioVocabulary::clearCheckCommand,
    "「CLR port」で編集可能状態を解除するPortを選択して下さい。",
    false, // a play holds on the row until the user chooses a port
    // PB7 and PB6 are left as they are.
    {{{5, true}, {7, false}, {7, false}}},
    &uncheckEditBox,
    &lockDirection,
};

const ClearAction ClearValues = {
    &ui::PioPage::clearValues,
    &PioVocabulary::clearValueCommand,
    "「CLR port」でクリアするPortを選択して下さい。",
    true,
    {{{7, true}, {7, true}, {7, true}}},
    &resetDirection,
    nullptr,
};

void clearPort(shared::AppContext& c, const ClearAction& action, int port)
{
    const Sweep& sweep = action.sweeps[std::size_t(port)];
    QList<const PinRow*> pins;
    for (const PinRow& pin : PinRowTable::rows())
        if (pin.port == port && pin.bit <= sweep.topBit)
            pins.append(&pin);
    for (const PinRow* pin : pins) {
        action.first(c, *pin);
        if (action.then && sweep.pinByPin)
            action.then(c, *pin);
    }
    if (action.then && !sweep.pinByPin)
        for (const PinRow* pin : pins)
            action.then(c, *pin);
}

void clear(shared::AppContext& c, const ClearAction& action)
{
    const auto& page = c.pages->pio;
    recordPress(c, *(page.*action.button), action.command());
    script::record::Recorder::tickMark(c);
    const int choice = page.clearPort->listIndex();
    if (choice == 0) {
        showMessage(c, QString::fromUtf8(action.message));
        if (!action.continuesAfterRefusal)
            return;
    } else if (choice >= 1 && choice <= PortTable::Count) {
        clearPort(c, action, choice - 1);
    } else if (choice == PortTable::Count + 1) {
        for (int port = 0; port < PortTable::Count; ++port)
            clearPort(c, action, port);
    }
    script::play::Continuation::step(c);
}

} // namespace

void PioActions::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton14_Action", &execute);
    shared::bindPlain(table, context, "PushButton16_Action", &setInterrupt);
    shared::bindPlain(table, context, "PopupMenu13_Change", &selectorChanged);
    shared::bindPlain(table, context, "PushButton11_Action", &clearChecks);
    shared::bindPlain(table, context, "PushButton15_Action", &clearValues);
}

PioRequest::Input PioActions::input(const shared::AppContext& c)
{
    const auto& page = c.pages->pio;
    PioRequest::Input in;
    for (std::size_t i = 0; i < page.pins.size(); ++i) {
        const ui::PioPage::Pin& row = page.pins[i];
        PioRequest::Pin& pin = in.pins[i];
        pin.edited = row.edit->value();
        pin.direction = row.direction->listIndex();
        pin.interrupt = row.interrupt->value();
    }
    for (std::size_t p = 0; p < page.settling.size(); ++p)
        in.settling[p] = page.settling[p]->listIndex();
    in.slaveRole = c.pages->mcu.slaveRole->value();
    in.selectedSlaves = c.m.SELECT_SLAVE_COUNT;
    in.packetDigit = c.packetArea().nextPacket->text();
    return in;
}

void PioActions::execute(shared::AppContext& c)
{
    if (transport::SendOperation::refusedPress(c))
        return;
    transport::PacketLog::clearBeforeRequest(c);
    auto& button = *c.pages->pio.execute;
    recordPress(c, button, PioVocabulary::executeCommand());
    script::record::Recorder::tickMark(c);
    // Until the board has answered or the request has timed out: the transport enables it again.
    button.setEnabled(false);
    c.m.IREG_READ_flag = 2;

    const PioRequest::Result r = PioRequest::execute(input(c));
    if (r.refused) {
        showMessage(c, PioRequest::refusalMessage());
        button.setEnabled(true);
        return;
    }
    send(c, r.request);
}

void PioActions::setInterrupt(shared::AppContext& c)
{
    if (transport::SendOperation::refusedPress(c))
        return;
    const PioRequest::Input in = input(c);
    recordPress(c, *c.pages->pio.setInterrupt, PioVocabulary::setInterruptCommand());
    script::record::Recorder::tickMark(c);
    send(c, PioRequest::setInterrupt(in));
}

void PioActions::selectorChanged(shared::AppContext& c)
{
    // Recorded whoever set it; during a play recording is off, so a replay adds no row.
    const QString command = PioVocabulary::selectorCommand(c.pages->pio.clearPort->listIndex());
    if (!command.isEmpty() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {command, QString(), PioVocabulary::group()});
    script::record::Recorder::tickMark(c);
}

void PioActions::clearChecks(shared::AppContext& c)
{
    clear(c, ClearChecks);
}

void PioActions::clearValues(shared::AppContext& c)
{
    clear(c, ClearValues);
}

} // namespace peripherals::pio
