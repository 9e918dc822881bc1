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
    int index;                      // 0x00-0x1F
    int shared::Module1::*selected; // IREG_selected_00 .. IREG_selected_1F
    // The handlers of the row's controls, as the design binds them.
    const char* valueKeyDown;   // RegisterPage::Row::value
    const char* selectAction;   // RegisterPage::Row::select
    const char* addressKeyDown; // AddressMapPage::Row::address
    const char* mapAction;      // AddressMapPage::Row::box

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
