#include "app/TabChange.h"

#include "app/AppContext.h"
#include "app/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "mcu/McuCommands.h"
#include "registers/AddressMap.h"
#include "script/record/Recorder.h"

namespace app {

namespace {

constexpr int McuTab = 0;
constexpr int MotorTab = 7;

} // namespace

const std::array<const char*, TabChange::RecordedTabs>& TabChange::commands()
{
    static const std::array<const char*, RecordedTabs> table = {
        "TabPanel_is_MCU",       // 0 "MCU"
        "TabPanel_is_Binary",    // 1 "Binary"
        "TabPanel_is_REGs",      // 2 "REGs"
        "TabPanel_is_CIREG_ADR", // 3 "REGs adr."
        "TabPanel_is_PIO",       // 4 "PIO"
        "TabPanel_is_SPI",       // 5 "SPI / I2C"
        "TabPanel_is_Analog",    // 6 "Analog"
        "TabPanel_is_PWM",       // 7 "PWM / Motor"
        "TabPanel_is_LCD",       // 8 "LCD"
        "TabPanel_is_Burst",     // 9, the blank tab
    };
    return table;
}

QString TabChange::command(int tab)
{
    if (tab < 0 || tab >= RecordedTabs)
        return QString();
    return QLatin1String(commands()[std::size_t(tab)]);
}

int TabChange::tabOf(const QString& command)
{
    for (int tab = 0; tab < RecordedTabs; ++tab)
        if (command == QLatin1String(commands()[std::size_t(tab)]))
            return tab;
    return -1;
}

QString TabChange::group()
{
    return QLatin1String(mcu::McuCommands::NoPushGroup);
}

void TabChange::change(AppContext& c)
{
    const int tab = c.get<kit::TabPanel>("TabPanel1").value();

    // The kit shows the page before this runs, so the bar-code field can take the focus.
    if (tab == McuTab && c.get<kit::CheckBox>("CheckBox137").value())
        c.get<kit::TextField>("TextField239").setFocus();

    // A mapped address typed without Return or Tab is taken as it stands, so that leaving the
    // address map always shows the map as the fields hold it.
    registers::AddressMap::relabelAll(c);

    if (c.get<kit::CheckBox>("CheckBox133").value() && script::record::Recorder::isOn(c)) {
        const QString recorded = command(tab);
        if (!recorded.isEmpty())
            script::record::Recorder::record(c, {recorded, QString(), group()});
    }

    // The buttons' own handlers refuse in this state; showing them disabled says so at once.
    // Enabling them again is left to the role choice and the pin map.
    if (tab == MotorTab && c.get<kit::RadioButton>("RadioButton15").value() && c.m.SELECT_SLAVE_COUNT == 0) {
        c.get<kit::PushButton>("PushButton3").setEnabled(false);
        c.get<kit::PushButton>("PushButton5").setEnabled(false);
    }

    // Every change restarts the interval the next recorded row measures, recorded or not.
    script::record::Recorder::tickMark(c);
}

void TabChange::bind(kit::HandlerTable& table, AppContext& context)
{
    bindPlain(table, context, "TabPanel1_Change", &change);
}

} // namespace app
