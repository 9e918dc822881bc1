#include "mcu/TabCommands.h"

#include "script/record/McuCommands.h"

namespace mcu {

const std::array<const char*, TabCommands::RecordedTabs>& TabCommands::commands()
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

QString TabCommands::command(int tab)
{
    if (tab < 0 || tab >= RecordedTabs)
        return QString();
    return QLatin1String(commands()[std::size_t(tab)]);
}

int TabCommands::tabOf(const QString& command)
{
    for (int tab = 0; tab < RecordedTabs; ++tab)
        if (command == QLatin1String(commands()[std::size_t(tab)]))
            return tab;
    return -1;
}

QString TabCommands::group()
{
    return QLatin1String(McuCommands::NoPushGroup);
}

} // namespace mcu
