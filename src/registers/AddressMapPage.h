#pragma once

#include "registers/RegisterRowTable.h"

#include <array>
#include <memory>

namespace kit {
class CheckBox;
class Form;
class PushButton;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace registers {

// The controls of the "REGs adr." tab: one address-map row for each internal register row, and
// the buttons under them. Resolved once when the window has been built.
struct AddressMapPage
{
    struct Row
    {
        kit::CheckBox& box;      // CheckBox73 .. CheckBox104, captioned with the row's own number
        kit::TextField& address; // TextField44 .. TextField75
    };
    std::array<Row, RegisterRowTable::Count> rows; // in row order, 0x00 first

    kit::PushButton& checkAll;    // PushButton23 "Check all"
    kit::PushButton& clearChecks; // PushButton21 "CLR check"
    kit::PushButton& clearValues; // PushButton22 "CLR value"

    const Row& row(const RegisterRow& r) const { return rows[std::size_t(r.index)]; }

    // A design name missing from the form fails here, with its name.
    explicit AddressMapPage(const kit::Form& form);

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const AddressMapPage& of(const shared::AppContext& context);
};

} // namespace registers
