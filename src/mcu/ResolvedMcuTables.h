#pragma once

#include <memory>
#include <vector>

namespace kit {
class Control;
class Form;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace mcu {

struct PinMapSet;

// The fixed tables of the MCU handlers with their controls, many of them on the tabs above the
// MCU tab, resolved once when the window has been built: a misspelt design name in any table fails
// then, naming it, rather than when a role is chosen or the pin map pushed.
struct ResolvedMcuTables
{
    std::vector<kit::Control*> pinMap; // in the order of PinMapPlan::controls(); nullptr where none

    explicit ResolvedMcuTables(const kit::Form& form);

    // The control of a step of the table itself.
    kit::Control& control(const PinMapSet& set) const;

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const ResolvedMcuTables& of(const shared::AppContext& context);
};

} // namespace mcu
