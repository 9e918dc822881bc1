#include "peripherals/motor/MechanicalWindow.h"

#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/TextField.h"
#include "shared/ResolvedControl.h"

#include <utility>

namespace peripherals::motor {

namespace {

using shared::resolvedControl;

template <class T> T* optionalControl(const kit::Form& f, const char* name)
{
    return name ? &resolvedControl<T>(f, name) : nullptr;
}

MechanicalWindow::FieldControls fieldControls(const kit::Form& f, const MechanicalField& m)
{
    return {resolvedControl<kit::TextField>(f, m.field), optionalControl<kit::Label>(f, m.label),
            optionalControl<kit::TextField>(f, m.angleField),
            optionalControl<kit::TextField>(f, m.ratioField)};
}

template <std::size_t... N>
std::array<MechanicalWindow::FieldControls, MechanicalFields::Count> fieldRows(const kit::Form& f,
                                                                               std::index_sequence<N...>)
{
    return {fieldControls(f, MechanicalFields::fields()[N])...};
}

} // namespace

MechanicalWindow::MechanicalWindow(const kit::Form& f)
    : fields(fieldRows(f, std::make_index_sequence<MechanicalFields::Count>()))
{
}

// Every row handed about is the table's own, so its place in the table is its index.
const MechanicalWindow::FieldControls& MechanicalWindow::field(const MechanicalField& f) const
{
    return fields.at(std::size_t(&f - MechanicalFields::fields().data()));
}

} // namespace peripherals::motor
