#include "panel_replay/PushReplayers.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "script/TextNumber.h"
#include "transport/PacketArea.h"
#include "transport/PortConnect.h"
#include "transport/VersionProbe.h"
#include "transport/TransportTexts.h"
#include "shared/UserMessage.h"
#include "ui/main_window/WindowPages.h"
#include "script/play/Continuation.h"
#include "script/record/Recorder.h"
#include "script/replay/ReplayControl.h"
#include "script/replay/ReplayEngine.h"
#include "panel_replay/ReplayTables.h"

#include <iterator>

namespace script::replay {

namespace {

struct Replayer
{
    const char* handler;
    const QList<ReplayAction>& (*table)();
    // After an action that left no request outstanding and refused nothing, the play goes on:
    // no reply will come to move it.
    bool quietGoesOn;
};

const Replayer replayers[] = {
    {"PushButton51_Action", &ReplayTables::mcu, false}, // MCU Push
    {"PushButton54_Action", &ReplayTables::reg, false}, // REG Push
    {"PushButton56_Action", &ReplayTables::pio, false}, // PIO Push
    {"PushButton57_Action", &ReplayTables::spi, false}, // SPI Push
    {"PushButton58_Action", &ReplayTables::adc, false}, // ADC Push
    {"PushButton59_Action", &ReplayTables::pwm, false}, // PWM Push
    {"PushButton60_Action", &ReplayTables::lcd, true},  // LCD Push
};

void doNothing(shared::AppContext&) {}

} // namespace

std::vector<const QList<ReplayAction>*> PushReplayers::tables()
{
    std::vector<const QList<ReplayAction>*> out;
    for (const Replayer& r : replayers)
        out.push_back(&r.table());
    return out;
}

void PushReplayers::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const Replayer& r : replayers) {
        const auto actions = r.table;
        const bool quietGoesOn = r.quietGoesOn;
        table.add(QLatin1String(r.handler),
                  [&context, actions, quietGoesOn](kit::Control&, const kit::EventArgs&) {
                      context.play.takeRefusal();
                      if (replay(context, actions()) && quietGoesOn)
                          play::Continuation::unlessAwaiting(context);
                      return false;
                  });
    }
    // Play Push: no recorder writes its group; a loaded row of it is passed over.
    shared::bindPlain(table, context, "PushButton52_Action", &play::Continuation::step);
    // Adr. Push: nothing on the address tab sends, so a loaded row of its group holds the play.
    shared::bindPlain(table, context, "PushButton55_Action", &doNothing);
}

bool PushReplayers::replay(shared::AppContext& c, const QList<ReplayAction>& table)
{
    const auto& list = *c.pages->script.scriptList;
    const int row = c.m.EXECUTING_LIST_LINE;
    if (row < 0 || row >= list.listCount())
        return false;
    // A Push row holds the play until its reply; a value its control cannot take holds it too.
    const ReplayAction* action = ReplayEngine::find(table, list.cell(row, record::Command));
    if (!action)
        return false;
    ReplayEngine::perform(c, *action, row);
    return true;
}

ReplayOutcome PushReplayers::pressThenContinue(shared::AppContext& c, const ReplayAction&,
                                               const ReplayControl& control, const QString&)
{
    control.as<kit::PushButton>().push();
    play::Continuation::unlessAwaiting(c);
    return ReplayOutcome::Done;
}

ReplayOutcome PushReplayers::setBoxThenContinue(shared::AppContext& c, const ReplayAction& a,
                                                const ReplayControl& control, const QString&)
{
    // The box's Action runs on a real change only: a box already in the row's state sends nothing.
    // The change is asked as a click's is: refused, the row waits its turn behind a request the
    // user sent meanwhile, or ends the play after the refusal's message.
    const bool tick = a.index == 1;
    auto& box = control.as<kit::CheckBox>();
    if (!box.setValueAsked(tick))
        return ReplayOutcome::Done;
    // A box that refused its tick holds the play on its row, as other refusals do.
    if (box.value() == tick)
        play::Continuation::unlessAwaiting(c);
    return ReplayOutcome::Done;
}

ReplayOutcome PushReplayers::chooseThenContinue(shared::AppContext& c, const ReplayAction& a,
                                                const ReplayControl& control, const QString&)
{
    control.as<kit::PopupMenu>().setListIndex(a.index, kit::Fire::Always);
    play::Continuation::unlessAwaiting(c);
    return ReplayOutcome::Done;
}

ReplayOutcome PushReplayers::connectFromVal1(shared::AppContext& c, const ReplayAction&,
                                             const ReplayControl& control, const QString& val1)
{
    // The ports attached now, as opening the popup lists them: a board plugged in since the window
    // opened is at its place, as a user's choice would find it.
    transport::PortConnect::refreshPortList(c);
    auto& ports = control.as<kit::PopupMenu>();
    const int index = TextNumber::truncated(val1);
    // An index the popup does not have would leave it showing nothing. Said why, the play ends on
    // the row as for a port that does not open: nothing was sent.
    if (index < 0 || index >= ports.listCount()) {
        shared::showMessage(c, transport::TransportTexts::portNotListedMessage(index, ports.listCount()));
        return ReplayOutcome::Done;
    }
    const auto& serial = *c.packetArea().serial;
    const bool openAlready = ports.listIndex() == index && serial.isOpen();
    if (!openAlready) {
        const int before = ports.listIndex();
        const bool refused = c.lineBusy.held(c);
        // Connect runs even when the popup still shows this row: its port is not open.
        ports.setListIndex(index, kit::Fire::Always);
        if (refused) {
            // Nothing connected: the popup goes on showing the port that is open.
            ports.setListIndex(before, kit::Fire::Never);
            return ReplayOutcome::Done;
        }
        if (ports.listIndex() != index || !serial.isOpen())
            return ReplayOutcome::Done;
    }
    if (transport::VersionProbe::awaitedByRow(c))
        c.play.noteRequestToCome();
    else
        play::Continuation::unlessAwaiting(c);
    return ReplayOutcome::Done;
}

} // namespace script::replay
