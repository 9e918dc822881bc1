#pragma once

#include "mcu/FunctionDisplay.h"
#include "peripherals/spi_i2c/SpiDataFields.h"
#include "peripherals/spi_i2c/SpiSettings.h"

#include <array>
#include <memory>
#include <vector>

namespace kit {
class Control;
class Form;
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace peripherals::spi_i2c {

// The controls of the "SPI / I2C" tab that its handlers read and set: the transfer choices, the
// SPI mode radios, the eight data bytes, the slave address, Execute and the settings' popups and
// radios. Resolved once when the window has been built.
struct SpiPage
{
    // Data byte i: the register it fills, named over its field.
    struct DataByte
    {
        kit::Label& address;
        kit::TextField& value;
    };
    // A row of SpiSettings::settings(): its popup or its radio, as the row's kind says.
    struct SettingControl
    {
        kit::PopupMenu* popup;
        kit::RadioButton* radio;
    };

    kit::PopupMenu& clock;                           // PopupMenu6
    kit::PopupMenu& operation;                       // PopupMenu9
    kit::PopupMenu& startRegister;                   // PopupMenu10
    kit::PopupMenu& count;                           // PopupMenu11
    kit::RadioButton& msbFirst;                      // RadioButton16 "MSB first"
    kit::RadioButton& lsbFirst;                      // RadioButton17 "LSB first"
    kit::RadioButton& polarityRise;                  // RadioButton18
    kit::RadioButton& polarityFall;                  // RadioButton19
    kit::RadioButton& phaseLatch;                    // RadioButton20
    kit::RadioButton& phaseSetup;                    // RadioButton21
    kit::RadioButton& thisPanel;                     // RadioButton22
    kit::Label& busFunction;                         // Label119, the bus the chosen slaves' functions use
    std::array<DataByte, SpiDataFields::Count> data; // byte 0 first, as SpiDataFields names them
    kit::TextField& slaveAddress;                    // TextField240
    kit::PushButton& execute;                        // PushButton8 "Execute"
    std::vector<SettingControl> settings;            // in SpiSettings::settings()' order

    // A design name missing from the form fails here, with its name.
    explicit SpiPage(const kit::Form& form);

    // The controls of a row of the settings table itself.
    const SettingControl& setting(const SpiSettings::Setting& row) const;
    // The controls the selected slaves' bus allows, in mcu::FunctionDisplay::controls() order.
    std::array<kit::Control*, mcu::FunctionDisplay::ControlCount> functionControls() const;
    // The bus label, then the Enabled values of the first `count` of functionControls().
    void showFunctions(const mcu::FunctionDisplay& display, int count) const;

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const SpiPage& of(const shared::AppContext& context);
};

} // namespace peripherals::spi_i2c
