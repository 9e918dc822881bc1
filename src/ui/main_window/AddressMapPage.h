#pragma once

#include "kit/ControlFamily.h"

#include <array>

namespace kit {
class CheckBox;
class PushButton;
class TextField;
} // namespace kit

namespace ui {

// The controls of the "REGs adr." tab, as RegsAdrPageDesign.cpp makes them: one address-map row
// for each internal register row, and the buttons under them.
struct AddressMapPage
{
    static constexpr int RowCount = 32;
    // Row n's controls, row 0x00 first: TextField44 .. TextField75 and CheckBox73 .. CheckBox104.
    static constexpr kit::ControlFamily addressFields{"TextField", 44};
    static constexpr kit::ControlFamily rowBoxes{"CheckBox", 73};

    struct Row
    {
        kit::CheckBox* box = nullptr;      // captioned with the row's own number
        kit::TextField* address = nullptr; // the board address the register row uses
    };

    std::array<Row, RowCount> rows;         // in row order, 0x00 first
    kit::PushButton* checkAll = nullptr;    // "Check all"
    kit::PushButton* clearChecks = nullptr; // "CLR check"
    kit::PushButton* clearValues = nullptr; // "CLR value"
};

} // namespace ui
