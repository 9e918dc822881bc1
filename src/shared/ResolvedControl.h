#pragma once

#include "kit/Form.h"

#include <QLatin1String>

namespace shared {

// One control of the form by its design name, for the replay tables, which still name their
// controls and resolve them once the window is built; a name missing from the form throws
// kit::FormError naming it.
template <class T> T& resolvedControl(const kit::Form& form, const char* name)
{
    return form.get<T>(QLatin1String(name));
}

} // namespace shared
