#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace registers {

// The register tab's shortcuts to the peripheral tabs: "ADC", "SPI/I2C" and "PWM" send the set-up
// request of their tab without leaving the register panel, and "Enable button" unlocks them. Each
// builds its request with its tab's own builder and records its tab's Execute row, so a play
// presses the tab's Execute, never the shortcut. Beside them, "Set !" of the "PWM / Motor" tab
// records the two compare values as they stand.
class RegisterShortcuts
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void enableSwitch(shared::AppContext& context); // "Enable button"
    static void adc(shared::AppContext& context);          // "ADC"
    static void spi(shared::AppContext& context);          // "SPI/I2C"
    static void pwm(shared::AppContext& context);          // "PWM"
    static void setPulse(shared::AppContext& context);     // "Set !"
};

} // namespace registers
