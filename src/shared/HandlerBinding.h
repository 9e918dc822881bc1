#pragma once

#include "shared/AppContext.h"
#include "kit/HandlerTable.h"

#include <QLatin1String>

namespace shared {

// Most handlers need nothing of their event but the shared context; they are bound by name here.
inline void bindPlain(kit::HandlerTable& table, AppContext& context, const char* name,
                      void (*fn)(AppContext&))
{
    table.add(QLatin1String(name), [&context, fn](kit::Control&, const kit::EventArgs&) {
        fn(context);
        return false;
    });
}

} // namespace shared
