#include "mcu/McuRoles.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "script/record/McuCommands.h"
#include "mcu/SlaveTable.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/adc/AdcSettings.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "ui/main_window/WindowPages.h"

#include <QLatin1String>

namespace mcu {

namespace {

using Pages = ui::WindowPages;

// A control of a page, as a role's row names it.
template <auto Page, auto Member> kit::Control* on(const Pages& p)
{
    return (p.*Page).*Member;
}

// A PIO pin's edit box.
template <int Pin> kit::Control* pinEditBox(const Pages& p)
{
    return p.pio.pins[std::size_t(Pin)].edit;
}

std::vector<RoleEnable> slaveBoxes(bool enabled)
{
    std::vector<RoleEnable> out;
    for (const Slave& s : SlaveTable::slaves())
        out.push_back(
            {[n = std::size_t(s.number)](const Pages& p) -> kit::Control* { return p.mcu.slaves[n].select; },
             enabled});
    return out;
}

std::vector<RoleEnable> functionPopups(bool enabled)
{
    std::vector<RoleEnable> out;
    for (const Slave& s : SlaveTable::slaves())
        out.push_back({[n = std::size_t(s.number)](const Pages& p) -> kit::Control* {
                           return p.mcu.slaves[n].function;
                       },
                       enabled});
    return out;
}

std::vector<RoleEnable> joined(std::initializer_list<std::vector<RoleEnable>> parts)
{
    std::vector<RoleEnable> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

using P = Pages;
using M = ui::McuPage;
using Motor = ui::MotorPage;

// PC3 and PC2's edit boxes, PC5 and PC4's.
constexpr int PinC3 = 12, PinC2 = 13, PinC5 = 10, PinC4 = 11;

// Both masters: the port C pin 3 and 2 edit boxes, no motor actions, the port list (first), and
// no stand-alone pin map, no stand-alone role, the slave role open (after the scan-dependent part).
std::vector<RoleEnable> masterEnables(bool mbedRadio)
{
    return {
        {&pinEditBox<PinC3>, true},
        {&pinEditBox<PinC2>, true},
        {&on<&P::motor, &Motor::forcedStop>, false},
        {&on<&P::motor, &Motor::execute>, false},
        {&on<&P::packet, &transport::PacketArea::ports>, true},
        {&on<&P::mcu, &M::armFunction>, false},
        {&on<&P::mcu, &M::standAloneFunction>, false},
        {&on<&P::mcu, &M::standAlone>, false},
        {&on<&P::mcu, &M::mbedMaster>, mbedRadio},
        {&on<&P::mcu, &M::slaveRole>, true},
    };
}

// The role checks the channel only from "ADC channel 4" on; the heading and channels 0 to 3 stay
// as they are.
constexpr int FirstCheckedChannelRow = 5;

} // namespace

const std::vector<Role>& McuRoles::roles()
{
    static const std::vector<Role> table = {
        {"RadioButton11_Action",
         &ui::McuPage::standAlone,
         "StandAlone_MCU_AVR",
         {PinC5, PinC4},
         false,
         joined({slaveBoxes(false),
                 {{&pinEditBox<PinC5>, true},
                  {&pinEditBox<PinC4>, true},
                  {&on<&P::mcu, &M::scan>, false},
                  {&on<&P::mcu, &M::clearScan>, false},
                  {&on<&P::packet, &transport::PacketArea::ports>, true}},
                 functionPopups(false)}),
         nullptr},
        {"RadioButton12_Action",
         &ui::McuPage::mbedMaster,
         "Master_MCU_ARM",
         {PinC3, PinC2},
         false,
         masterEnables(true),
         &McuRoles::masterSteps,
         true,
         false},
        // The RasPi master's row has always been named so; it replays as this radio.
        {"RadioButton10_Action",
         &ui::McuPage::raspiMaster,
         "StandAlone_MCU_ARM",
         {PinC3, PinC2},
         false,
         masterEnables(false),
         &McuRoles::masterSteps,
         false,
         true},
        {"RadioButton15_Action",
         &ui::McuPage::slaveRole,
         "Slave_MCU_AVR",
         {PinC3},
         true,
         joined({slaveBoxes(false),
                 {{&pinEditBox<PinC3>, false},
                  {&pinEditBox<PinC2>, false},
                  {&on<&P::spi, &ui::SpiPage::execute>, false},
                  {&on<&P::motor, &Motor::forcedStop>, true},
                  {&on<&P::motor, &Motor::execute>, true},
                  {&on<&P::mcu, &M::scan>, false},
                  {&on<&P::mcu, &M::clearScan>, false}}}),
         &McuRoles::slaveSteps},
    };
    return table;
}

const Role* McuRoles::byCommand(const QString& command)
{
    for (const Role& r : roles())
        if (command == QLatin1String(r.command))
            return &r;
    return nullptr;
}

void McuRoles::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const Role& role : roles()) {
        const Role* r = &role;
        table.add(QLatin1String(role.handler), [&context, r](kit::Control&, const kit::EventArgs&) {
            choose(context, *r);
            return false;
        });
    }
}

void McuRoles::choose(shared::AppContext& c, const Role& role)
{
    const auto& radio = *(c.pages->mcu.*role.control);
    const bool chosen = radio.enabled() && radio.value();
    if (chosen && script::record::Recorder::isOn(c))
        script::record::Recorder::record(
            c, {QLatin1String(role.command), QString(), QLatin1String(McuCommands::NoPushGroup)});
    script::record::Recorder::tickMark(c);
    // The slave role goes on behind the master chosen before it, the one Connect locks in.
    if (radio.value() && role.control != &ui::McuPage::slaveRole)
        c.m.MBED_MASTER_IN_FORCE = role.control == &ui::McuPage::mbedMaster ? 1 : 0;
    const ui::WindowPages& pages = *c.pages;
    // A box that changes runs its own handler here, after the role row and the tick mark.
    if (chosen)
        for (const int pin : role.interruptPins)
            pages.pio.pins[std::size_t(pin)].interrupt->setValue(role.interruptValue);
    for (const RoleEnable& e : role.enables)
        e.control(pages)->setEnabled(e.enabled);
    if (role.ownSteps)
        role.ownSteps(c, role);
}

void McuRoles::masterSteps(shared::AppContext& c, const Role& role)
{
    const auto& m = c.m;
    const auto& page = c.pages->mcu;
    const bool scanned = m.SLAVE_SCAN_is_done == 1;
    if (!scanned)
        for (const ui::McuPage::SlaveRow& row : page.slaves)
            row.function->setEnabled(true);
    // A finished scan with a port open can be cleared; anything else can be scanned.
    const bool usable = scanned && m.CONNECT_PON == 1;
    page.scan->setEnabled(!usable);
    page.clearScan->setEnabled(usable);
    for (const ui::McuPage::SlaveRow& row : page.slaves)
        row.select->setEnabled(usable ? role.boxesScanned : role.boxesUnscanned);
}

void McuRoles::slaveSteps(shared::AppContext& c, const Role&)
{
    const auto& page = c.pages->mcu;
    for (const Slave& s : SlaveTable::slaves())
        page.slaves.at(std::size_t(s.number)).select->setEnabled(SlaveTable::detected(c.m, s.number));
    checkAnalogChannel(c);
    page.armFunction->setEnabled(false);
    page.standAloneFunction->setEnabled(false);
}

void McuRoles::checkAnalogChannel(shared::AppContext& c)
{
    auto& popup = *c.pages->adc.channel;
    const int row = popup.listIndex();
    const QList<peripherals::adc::AdcChannel>& channels = peripherals::adc::AdcCommandTable::channels();
    if (row < FirstCheckedChannelRow || row >= channels.size())
        return;
    const peripherals::adc::AdcChannel& ch = channels[row];
    if (ch.slaveRefused && c.pages->mcu.slaveRole->value()) {
        shared::showMessage(c, peripherals::adc::AdcSettings::slaveChannelMessage(ch.mux));
        // Its change handler runs for the heading, in the slave role.
        popup.setListIndex(0);
    } else if (ch.mux >= 0) {
        c.m.AD_MUX = ch.mux;
    }
}

} // namespace mcu
