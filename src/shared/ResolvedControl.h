#pragma once

#include "kit/Form.h"

#include <QLatin1String>

namespace shared {

// One control of the form by its design name, for the parts that resolve their controls once; a
// name missing from the form throws kit::FormError naming it.
template <class T> T& resolvedControl(const kit::Form& form, const char* name)
{
    return form.get<T>(QLatin1String(name));
}

} // namespace shared
