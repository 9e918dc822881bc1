#include "script/PushReplayers.h"

#include "app/AppContext.h"
#include "app/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "script/Continuation.h"
#include "script/Recorder.h"
#include "script/ReplayTables.h"
#include "script/TextNumber.h"

namespace script {

namespace {

struct Replayer
{
    const char* handler;
    const QList<ReplayAction>& (*table)();
};

const Replayer replayers[] = {
    {"PushButton51_Action", &ReplayTables::mcu}, // MCU Push
    {"PushButton54_Action", &ReplayTables::reg}, // REG Push
    {"PushButton56_Action", &ReplayTables::pio}, // PIO Push
    {"PushButton57_Action", &ReplayTables::spi}, // SPI Push
    {"PushButton58_Action", &ReplayTables::adc}, // ADC Push
    {"PushButton59_Action", &ReplayTables::pwm}, // PWM Push
    {"PushButton60_Action", &ReplayTables::lcd}, // LCD Push
};

void doNothing(app::AppContext&) {}

} // namespace

void PushReplayers::bind(kit::HandlerTable& table, app::AppContext& context)
{
    for (const Replayer& r : replayers) {
        const auto tableOf = r.table;
        table.add(QLatin1String(r.handler), [&context, tableOf](kit::Control&, const kit::EventArgs&) {
            replay(context, tableOf());
            return false;
        });
    }
    // Play Push: no recorder writes its group; a loaded row of it is passed over.
    app::bindPlain(table, context, "PushButton52_Action", &Continuation::step);
    // Adr. Push: nothing on the address tab sends, so a loaded row of its group holds the play.
    app::bindPlain(table, context, "PushButton55_Action", &doNothing);
}

void PushReplayers::replay(app::AppContext& c, const QList<ReplayAction>& table)
{
    const auto& list = c.get<kit::Listbox>("Listbox1");
    const int row = c.m.EXECUTING_LIST_LINE;
    if (row < 0 || row >= list.listCount())
        return;
    if (const ReplayAction* action = ReplayTables::find(table, list.cell(row, Command)))
        perform(c, *action, row);
}

void PushReplayers::perform(app::AppContext& c, const ReplayAction& a, int row)
{
    switch (a.kind) {
    case ReplayAction::Press:
        c.get<kit::PushButton>(a.control).push();
        break;
    case ReplayAction::Choose:
        // The row's action must run again even when the popup still shows its index.
        c.get<kit::PopupMenu>(a.control).setListIndex(a.index, kit::Fire::Always);
        break;
    case ReplayAction::Tick:
    case ReplayAction::Untick:
        // A box runs its Action only on a real change: running a slave box's handler for a box
        // already in that state would count its slave twice.
        c.get<kit::CheckBox>(a.control).setValue(a.kind == ReplayAction::Tick);
        break;
    case ReplayAction::ChooseFromVal1: {
        // Only a row of the port list; an open port is not reopened for the index it already has.
        auto& popup = c.get<kit::PopupMenu>(a.control);
        const int index = TextNumber::truncated(c.get<kit::Listbox>("Listbox1").cell(row, Val1));
        if (index >= 0 && index < popup.listCount())
            popup.setListIndex(index);
        break;
    }
    }
}

} // namespace script
