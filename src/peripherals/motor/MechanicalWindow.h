#pragma once

#include "peripherals/motor/MechanicalFields.h"

#include <array>

namespace kit {
class Form;
class Label;
class TextField;
} // namespace kit

namespace peripherals::motor {

// The controls of the mechanical settings window that its field handlers read and set. Resolved
// once each time the window is built, from the window's own form.
struct MechanicalWindow
{
    // One field of MechanicalFields' table and, for a step angle or gear ratio, the final step
    // angle it takes part in.
    struct FieldControls
    {
        kit::TextField& field;     // TextField1 .. TextField9
        kit::Label* finalAngle;    // Label14 .. Label16 "XXX"; nullptr for a travel field
        kit::TextField* stepAngle; // the product's two fields; nullptr for a travel field
        kit::TextField* gearRatio;
    };

    std::array<FieldControls, MechanicalFields::Count> fields; // in MechanicalFields' order

    // A design name missing from the form fails here, with its name.
    explicit MechanicalWindow(const kit::Form& form);

    // The controls of a row of the table itself.
    const FieldControls& field(const MechanicalField& field) const;
};

} // namespace peripherals::motor
