#include "peripherals/motor/MechanicalWindow.h"

#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/TextField.h"
#include "shared/ResolvedControl.h"

#include <utility>

namespace peripherals::motor {

namespace {

using shared::resolvedControl;
using shared::resolvedOptionalControl;

MechanicalWindow::FieldControls fieldControls(const kit::Form& f, const MechanicalField& m)
{
    return {resolvedControl<kit::TextField>(f, m.field), resolvedOptionalControl<kit::Label>(f, m.label),
            resolvedOptionalControl<kit::TextField>(f, m.angleField),
            resolvedOptionalControl<kit::TextField>(f, m.ratioField)};
}

} // namespace

MechanicalWindow::MechanicalWindow(const kit::Form& f)
    : fields(shared::resolvedRows<FieldControls, MechanicalFields::Count>(
          [&f](int i) { return fieldControls(f, MechanicalFields::fields()[std::size_t(i)]); }))
{
}

const MechanicalWindow::FieldControls& MechanicalWindow::field(const MechanicalField& f) const
{
    return shared::heldFor(fields, MechanicalFields::fields(), f);
}

} // namespace peripherals::motor
