#pragma once

#include "mcu/SlaveTable.h"

#include <array>
#include <memory>

namespace kit {
class CheckBox;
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

namespace mcu {

// The controls of the "MCU" tab: the role radios, the slave rows, the scan buttons, the pin-function
// popups, the hidden pin-map button and the bar code reader. Resolved once when the window has been
// built; the MCU handlers and whoever asks the MCU tab use these.
struct McuPage
{
    // Slave n's row in "Select Slave No." and "Slave MCU PinMap".
    struct SlaveRow
    {
        kit::CheckBox& select;    // "Slave No.n"
        kit::PopupMenu& function; // its row is the function code
        kit::Label& version;      // the version the scan read, "X.X" before
    };

    kit::RadioButton& raspiMaster;                  // RadioButton10 "Master MCU ( RasPi )"
    kit::RadioButton& standAlone;                   // RadioButton11 "StandAlone MCU ( AVR )"
    kit::RadioButton& mbedMaster;                   // RadioButton12 "Master MCU ( MBED )"
    kit::RadioButton& slaveRole;                    // RadioButton15 "Slave MCU ( AVR )"
    std::array<SlaveRow, SlaveTable::Count> slaves; // in slave order, as SlaveTable names them
    kit::PushButton& scan;                          // PushButton7 "Scan Slave"
    kit::PushButton& clearScan;                     // PushButton13 "CLR Scan"
    kit::PopupMenu& standAloneFunction;             // PopupMenu60, the stand-alone AVR board's pin function
    kit::PopupMenu& armFunction;                    // PopupMenu61, the ARM board's (never shown)
    kit::PushButton& pinMap;                        // PushButton42 "PinMap" (never shown)
    kit::CheckBox& writeTabScript;                  // CheckBox133 "Write TabPanel script"
    kit::CheckBox& barCodeReader;                   // CheckBox137 "Enable BCR (Bar code reader)"
    kit::TextField& barCode;                        // TextField239, what the reader types
    kit::TextField& gpioLine; // TextField220, the last slave-select line run (never shown)

    // A design name missing from the form fails here, with its name.
    explicit McuPage(const kit::Form& form);

    const SlaveRow& slave(int number) const { return slaves.at(std::size_t(number)); } // 0..7

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const McuPage& of(const shared::AppContext& context);
};

} // namespace mcu
