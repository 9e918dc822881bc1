#pragma once

#include "kit/ControlFamily.h"

#include <array>

namespace kit {
class CheckBox;
class Label;
class PopupMenu;
class PushButton;
class TextField;
} // namespace kit

namespace ui {

// The controls of the "REGs" tab's internal register rows, of the buttons and choices that act on
// them and of the tab's shortcuts to the peripheral tabs, as RegsPageDesign.cpp and
// TempRegistersDesign.cpp make them.
struct RegisterPage
{
    static constexpr int RowCount = 32;
    // Row n's controls, row 0x00 first: TextField9 .. TextField40 and CheckBox15 .. CheckBox46.
    static constexpr kit::ControlFamily valueFields{"TextField", 9};
    static constexpr kit::ControlFamily selectBoxes{"CheckBox", 15};

    struct Row
    {
        kit::TextField* value = nullptr; // the register's cached value
        kit::CheckBox* select = nullptr; // its caption is the row's board address
    };

    std::array<Row, RowCount> rows;          // in row order, 0x00 first
    kit::PushButton* execute = nullptr;      // "Execute"
    kit::PopupMenu* operation = nullptr;     // "Select : W/R"
    kit::PushButton* clearChecks = nullptr;  // "CLR check"
    kit::PushButton* clearValues = nullptr;  // "CLR value"
    kit::PushButton* checkAll = nullptr;     // "Check all"
    kit::PopupMenu* compareMode = nullptr;   // "Compare mode"
    kit::Label* selectedCount = nullptr;     // after "Selected CIREGs :"
    kit::CheckBox* shortcutSwitch = nullptr; // "Enable button"
    kit::PushButton* spiShortcut = nullptr;  // "SPI/I2C"
    kit::PushButton* adcShortcut = nullptr;  // "ADC"
    kit::PushButton* pwmShortcut = nullptr;  // "PWM"
};

} // namespace ui
