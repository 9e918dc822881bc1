#pragma once

#include <vector>

namespace kit {
class CheckBox;
class Control;
class Form;
} // namespace kit

namespace mcu {

struct Role;

// The controls one row of McuRoles::roles() names, resolved in one window: its "Int." boxes and
// the controls whose Enabled it sets, in the row's order.
struct ResolvedRole
{
    struct Enable
    {
        kit::Control& control;
        bool enabled;
    };

    std::vector<kit::CheckBox*> interruptBoxes;
    std::vector<Enable> enables;

    // A design name missing from the form fails here, with its name.
    ResolvedRole(const kit::Form& form, const Role& role);
};

} // namespace mcu
