#pragma once

#include "kit/ControlFamily.h"

#include <array>

namespace kit {
class CheckBox;
class GroupBox;
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class TextField;
} // namespace kit

namespace ui {

// The controls of the "MCU" tab, as McuPageDesign.cpp makes them.
struct McuPage
{
    static constexpr int SlaveCount = 8;
    // Slave n's controls: CheckBox7 .. CheckBox14, PopupMenu51 .. PopupMenu58 and Label51 .. Label58.
    static constexpr kit::ControlFamily slaveBoxes{"CheckBox", 7};
    static constexpr kit::ControlFamily functionPopups{"PopupMenu", 51};
    static constexpr kit::ControlFamily versionLabels{"Label", 51};

    // Slave n's row in "Select Slave No." and "Slave MCU PinMap".
    struct SlaveRow
    {
        kit::CheckBox* select = nullptr;    // "Slave No.n"
        kit::PopupMenu* function = nullptr; // its row is the function code
        kit::Label* version = nullptr;      // the version the scan read, "X.X" before
    };

    kit::GroupBox* slaveSelection = nullptr;   // "Select Slave No."
    kit::GroupBox* standAlonePinMap = nullptr; // "StandAlone MCU PinMap"
    kit::GroupBox* slavePinMap = nullptr;      // "Slave MCU PinMap"

    kit::RadioButton* raspiMaster = nullptr;      // "Master MCU ( RasPi )"
    kit::RadioButton* standAlone = nullptr;       // "StandAlone MCU ( AVR )"
    kit::RadioButton* mbedMaster = nullptr;       // "Master MCU ( MBED )"
    kit::RadioButton* slaveRole = nullptr;        // "Slave MCU ( AVR )"
    std::array<SlaveRow, SlaveCount> slaves;      // in slave order
    kit::PushButton* scan = nullptr;              // "Scan Slave"
    kit::PushButton* clearScan = nullptr;         // "CLR Scan"
    kit::PopupMenu* standAloneFunction = nullptr; // the stand-alone AVR board's pin function
    kit::PopupMenu* armFunction = nullptr;        // the ARM board's (never shown)
    kit::PushButton* pinMap = nullptr;            // "PinMap" (never shown)
    kit::CheckBox* writeTabScript = nullptr;      // "Write TabPanel script"
    kit::CheckBox* barCodeReader = nullptr;       // "Enable BCR (Bar code reader)"
    kit::TextField* barCode = nullptr;            // what the reader types
    kit::TextField* gpioLine = nullptr;           // the last slave-select line run (never shown)
};

} // namespace ui
