#pragma once

#include "shared/Module1.h"

#include <QString>

#include <array>

namespace registers {

// One internal register row (IREG 0x00-0x1F) of the "REGs" tab and its address-map row on the
// "REGs adr." tab. A row has no storage of its own: the value is the value field's text, the
// selection the select box's check state, the address the select box's caption after "0x".
struct RegisterRow
{
    int index;                     // 0x00-0x1F
    const char* valueField;        // RegisterPage::Row::value, numbered on from row 0x00's
    const char* selectBox;         // RegisterPage::Row::select
    int shared::Module1::*selected; // IREG_selected_00 .. IREG_selected_1F
    const char* mapBox;            // AddressMapPage::Row::box
    const char* mapField;          // AddressMapPage::Row::address

    // The row number as two upper-case hex digits, as command names and captions spell it.
    QString hex() const;
};

// The 32 rows in row order; every reader and writer of the rows walks them in this order.
class RegisterRowTable
{
public:
    static constexpr int Count = 32;
    static const std::array<RegisterRow, Count>& rows();
    static const RegisterRow& row(int index) { return rows().at(std::size_t(index)); }
};

} // namespace registers
