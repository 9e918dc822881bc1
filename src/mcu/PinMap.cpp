#include "mcu/PinMap.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/GroupBox.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "mcu/FunctionDisplay.h"
#include "script/record/McuCommands.h"
#include "mcu/SlaveFunctions.h"
#include "mcu/SlaveTable.h"
#include "peripherals/PairWrite.h"
#include "script/record/Recorder.h"
#include "transport/SendOperation.h"
#include "ui/main_window/WindowPages.h"

namespace mcu {

const std::vector<PinMap::FunctionPopup>& PinMap::popups()
{
    static const std::vector<FunctionPopup> table = {
        {"PopupMenu60_Change", &ui::McuPage::standAloneFunction, true, true, FunctionDisplay::ControlCount},
        // The ARM popup has no I2C rows; a function of neither bus leaves the SPI modes usable.
        {"PopupMenu61_Change", &ui::McuPage::armFunction, false, false, FunctionDisplay::SpiModeControls},
    };
    return table;
}

void PinMap::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton42_Action", &action);
    for (const FunctionPopup& p : popups())
        table.add(QLatin1String(p.handler), [&context, &p](kit::Control&, const kit::EventArgs&) {
            functionChanged(context, p);
            return false;
        });
}

PinMapPlan::Role PinMap::role(const shared::AppContext& c)
{
    using R = PinMapPlan::Role;
    const auto& page = c.pages->mcu;
    if (page.raspiMaster->value() || page.mbedMaster->value())
        return R::Master;
    if (page.standAlone->value())
        return R::StandAlone;
    if (page.slaveRole->value())
        return R::Slave;
    return R::None;
}

void PinMap::action(shared::AppContext& c)
{
    const auto& page = c.pages->mcu;
    PinMapPlan::Popups popups;
    popups.standAlone = page.standAloneFunction->listIndex();
    popups.arm = page.armFunction->listIndex();
    for (const Slave& s : SlaveTable::slaves())
        popups.slaves[size_t(s.number)] = page.slaves.at(std::size_t(s.number)).function->listIndex();
    popups.lastMode = c.m.AVR_Pin_Map_mode;
    const PinMapPlan::Role r = role(c);
    apply(c, PinMapPlan::plan(r, PinMapPlan::passes(r, popups), c.pages->adc.channel->listIndex()));
}

void PinMap::apply(shared::AppContext& c, const std::vector<PinMapSet>& sets)
{
    using P = PinMapSet::Property;
    const ui::WindowPages& pages = *c.pages;
    for (const PinMapSet& s : sets) {
        // The property says the kind: a box's value, a popup's row, a group box's caption.
        switch (s.property) {
        case P::Enabled:
            s.control(pages)->setEnabled(s.value != 0);
            break;
        case P::Value:
            dynamic_cast<kit::CheckBox&>(*s.control(pages)).setValue(s.value != 0);
            break;
        case P::ListIndex:
            dynamic_cast<kit::PopupMenu&>(*s.control(pages)).setListIndex(s.value);
            break;
        case P::Caption:
            dynamic_cast<kit::GroupBox&>(*s.control(pages)).setCaption(QString::fromUtf8(s.text));
            break;
        case P::Text:
            dynamic_cast<kit::Label&>(*s.control(pages)).setText(QString::fromUtf8(s.text));
            break;
        case P::Mode:
            c.m.AVR_Pin_Map_mode = s.value;
            break;
        }
    }
}

void PinMap::functionChanged(shared::AppContext& c, const FunctionPopup& p)
{
    auto& popup = *(c.pages->mcu.*p.control);
    // Every choice sends its request: refused while a reply is owed, it changes nothing.
    if (transport::SendOperation::refusedChoice(c, popup))
        return;
    const int index = popup.listIndex();
    const SlaveFunctions::Function* function = SlaveFunctions::function(index);
    const bool noBus = !function || function->busClass == SlaveFunctions::BusClass::None;
    FunctionDisplay::ofFunction(index).show(c, noBus ? p.noneSetControls : FunctionDisplay::ControlCount);

    if (p.records && function && index > 0 && popup.enabled() && script::record::Recorder::isOn(c)) {
        script::record::RecordedRow row{QLatin1String(function->stem) +
                                            QLatin1String(McuCommands::AvrBoardSuffix),
                                        QString(), QLatin1String(McuCommands::PushGroup)};
        row.ticks = false;
        script::record::Recorder::record(c, row);
    }
    // Recorded or not, replayed or chosen: the bus pins go to the I2C function alike.
    if (p.takesBusPins && function && function->busSide == SlaveFunctions::BusSide::I2c)
        apply(c, PinMapPlan::busPinsTaken());

    c.pages->mcu.pinMap->push();
    peripherals::PairWrite::send(c, PinMapPlan::request(peripherals::PairWrite::packetDigit(c), index));
}

} // namespace mcu
