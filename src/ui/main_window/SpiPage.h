#pragma once

#include "kit/ControlFamily.h"

#include <array>

namespace kit {
class GroupBox;
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class TextField;
} // namespace kit

namespace ui {

// The controls of the "SPI / I2C" tab, as SpiI2cPageDesign.cpp makes them.
struct SpiPage
{
    static constexpr int DataCount = 8;
    // Data byte i's controls: Label35 .. Label42 and TextField189 .. TextField196.
    static constexpr kit::ControlFamily addressLabels{"Label", 35};
    static constexpr kit::ControlFamily dataFields{"TextField", 189};

    // Data byte i: the register it fills, named over its field.
    struct DataByte
    {
        kit::Label* address = nullptr;
        kit::TextField* value = nullptr;
    };

    kit::GroupBox* functionFrame = nullptr;  // "Selected function"
    kit::GroupBox* transferData = nullptr;   // "Transfer data"
    kit::GroupBox* dataOrder = nullptr;      // "Data order (only used for SPI)"
    kit::GroupBox* clockPolarity = nullptr;  // "Clock Polarity (only used for SPI)"
    kit::GroupBox* clockPhase = nullptr;     // "Clock Phase (only used for SPI)"
    kit::GroupBox* clockFrequency = nullptr; // "Clock frequency"

    kit::PopupMenu* clock = nullptr;           // "Select frequency"
    kit::PopupMenu* operation = nullptr;       // "Operation"
    kit::PopupMenu* startRegister = nullptr;   // "Start IREG No."
    kit::PopupMenu* count = nullptr;           // "Trans. count"
    kit::RadioButton* msbFirst = nullptr;      // "MSB first"
    kit::RadioButton* lsbFirst = nullptr;      // "LSB first"
    kit::RadioButton* polarityRise = nullptr;  // "LeadingEdge=Rize / TrailingEdge=Fall"
    kit::RadioButton* polarityFall = nullptr;  // "LeadingEdge=Fall / TrailingEdge=Rize"
    kit::RadioButton* phaseLatch = nullptr;    // "LeadingEdge=Latch / TrailingEdge=Setup"
    kit::RadioButton* phaseSetup = nullptr;    // "LeadingEdge=Setup / TrailingEdge=Latch"
    kit::RadioButton* thisPanel = nullptr;     // "Set IREG by this pannel"
    kit::RadioButton* registerPanel = nullptr; // "Set IREG by IREG pannel"
    kit::Label* busFunction = nullptr;         // the bus the chosen slaves' functions use
    std::array<DataByte, DataCount> data;      // byte 0 first
    kit::TextField* slaveAddress = nullptr;    // "Slave address (Used for I2C)"
    kit::PushButton* execute = nullptr;        // "Execute"
};

} // namespace ui
