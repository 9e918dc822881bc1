#include "peripherals/pio/PinControls.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/PopupMenu.h"
#include "peripherals/pio/InterruptRule.h"
#include "peripherals/pio/PinRowTable.h"
#include "ui/main_window/WindowPages.h"
#include "peripherals/pio/PioVocabulary.h"
#include "peripherals/pio/PortTable.h"
#include "script/record/Recorder.h"

#include <functional>

namespace peripherals::pio {

namespace {

// An empty command (a popup left on no row) records nothing.
void record(shared::AppContext& c, const QString& command)
{
    if (command.isEmpty() || !script::record::Recorder::isOn(c))
        return;
    script::record::RecordedRow row;
    row.command = command;
    row.group = PioVocabulary::group();
    script::record::Recorder::record(c, row);
}

void bindOne(kit::HandlerTable& table, const char* handler, std::function<void()> run)
{
    table.add(QLatin1String(handler), [run = std::move(run)](kit::Control&, const kit::EventArgs&) {
        run();
        return false;
    });
}

} // namespace

void PinControls::editBoxAction(shared::AppContext& c, const PinRow& pin)
{
    const auto& controls = c.pages->pio.pins[pin.index];
    const auto& box = *controls.edit;
    const bool edited = box.value();
    // A box that is disabled (never enabled, or locked by the pin map) changes without a row.
    if (box.enabled())
        record(c, PioVocabulary::editCommand(pin, edited));
    const PioPort& port = pin.portRow();
    if (port.editBoxesTakeTickMark)
        script::record::Recorder::tickMark(c);
    auto& direction = *controls.direction;
    direction.setEnabled(edited);
    const int settling = c.pages->pio.settling[port.index]->listIndex();
    controls.interrupt->setEnabled(InterruptRule::allows(edited, settling, direction.listIndex()));
}

void PinControls::directionChange(shared::AppContext& c, const PinRow& pin)
{
    // Recorded whether or not the popup is enabled: the pin map and "CLR value" set disabled ones.
    record(c, PioVocabulary::directionCommand(pin, c.pages->pio.pins[pin.index].direction->listIndex()));
    script::record::Recorder::tickMark(c);
}

void PinControls::interruptBoxAction(shared::AppContext& c, const PinRow& pin)
{
    const auto& box = *c.pages->pio.pins[pin.index].interrupt;
    if (box.enabled())
        record(c, PioVocabulary::interruptCommand(pin, box.value()));
    script::record::Recorder::tickMark(c);
}

void PinControls::settlingChange(shared::AppContext& c, const PioPort& port)
{
    record(c, PioVocabulary::settlingCommand(port, c.pages->pio.settling[port.index]->listIndex()));
    script::record::Recorder::tickMark(c);
}

void PinControls::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    // One member per pin (or port) for each family, each under its own control's handler name.
    for (const PinRow& pin : PinRowTable::rows()) {
        bindOne(table, pin.editAction, [&context, &pin] { editBoxAction(context, pin); });
        bindOne(table, pin.directionChange, [&context, &pin] { directionChange(context, pin); });
        bindOne(table, pin.interruptAction, [&context, &pin] { interruptBoxAction(context, pin); });
    }
    for (const PioPort& port : PortTable::ports())
        bindOne(table, port.settlingChange, [&context, &port] { settlingChange(context, port); });
}

} // namespace peripherals::pio
