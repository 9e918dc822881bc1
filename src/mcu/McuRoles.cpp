#include "mcu/McuRoles.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "script/record/McuCommands.h"
#include "mcu/ResolvedMcuTables.h"
#include "mcu/SlaveTable.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/adc/AdcSettings.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "ui/main_window/WindowPages.h"

#include <QLatin1String>

namespace mcu {

namespace {

std::vector<RoleEnable> slaveBoxes(bool enabled)
{
    std::vector<RoleEnable> out;
    for (const Slave& s : SlaveTable::slaves())
        out.push_back({s.box, enabled});
    return out;
}

std::vector<RoleEnable> functionPopups(bool enabled)
{
    std::vector<RoleEnable> out;
    for (const Slave& s : SlaveTable::slaves())
        out.push_back({s.functionPopup, enabled});
    return out;
}

std::vector<RoleEnable> joined(std::initializer_list<std::vector<RoleEnable>> parts)
{
    std::vector<RoleEnable> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Both masters: the port C pin 3 and 2 edit boxes, no motor actions, the port list (first), and
// no stand-alone pin map, no stand-alone role, the slave role open (after the scan-dependent part).
std::vector<RoleEnable> masterEnables(bool mbedRadio)
{
    return {
        {"CheckBox59", true},    {"CheckBox60", true},     {"PushButton3", false},
        {"PushButton5", false},  {"PopupMenu1", true},     {"PopupMenu61", false},
        {"PopupMenu60", false},  {"RadioButton11", false}, {"RadioButton12", mbedRadio},
        {"RadioButton15", true},
    };
}

// The role checks the channel only from "ADC channel 4" on; the heading and channels 0 to 3 stay
// as they are.
constexpr int FirstCheckedChannelRow = 5;

} // namespace

const std::vector<Role>& McuRoles::roles()
{
    static const std::vector<Role> table = {
        {"RadioButton11",
         &ui::McuPage::standAlone,
         "StandAlone_MCU_AVR",
         {"CheckBox118", "CheckBox119"},
         false,
         joined({slaveBoxes(false),
                 {{"CheckBox57", true},
                  {"CheckBox58", true},
                  {"PushButton7", false},
                  {"PushButton13", false},
                  {"PopupMenu1", true}},
                 functionPopups(false)}),
         nullptr},
        {"RadioButton12",
         &ui::McuPage::mbedMaster,
         "Master_MCU_ARM",
         {"CheckBox120", "CheckBox121"},
         false,
         masterEnables(true),
         &McuRoles::masterSteps,
         true,
         false},
        // The RasPi master's row has always been named so; it replays as this radio.
        {"RadioButton10",
         &ui::McuPage::raspiMaster,
         "StandAlone_MCU_ARM",
         {"CheckBox120", "CheckBox121"},
         false,
         masterEnables(false),
         &McuRoles::masterSteps,
         false,
         true},
        {"RadioButton15",
         &ui::McuPage::slaveRole,
         "Slave_MCU_AVR",
         {"CheckBox120"},
         true,
         joined({slaveBoxes(false),
                 {{"CheckBox59", false},
                  {"CheckBox60", false},
                  {"PushButton8", false},
                  {"PushButton3", true},
                  {"PushButton5", true},
                  {"PushButton7", false},
                  {"PushButton13", false}}}),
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
        table.add(QLatin1String(role.radio) + QLatin1String("_Action"),
                  [&context, r](kit::Control&, const kit::EventArgs&) {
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
    const ResolvedRole& held = ResolvedMcuTables::of(c).role(role);
    // A box that changes runs its own handler here, after the role row and the tick mark.
    if (chosen)
        for (kit::CheckBox* box : held.interruptBoxes)
            box->setValue(role.interruptValue);
    for (const ResolvedRole::Enable& e : held.enables)
        e.control.setEnabled(e.enabled);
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
