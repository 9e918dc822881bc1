#include "ui/main_window/PendingHandlers.h"

namespace ui {

// Handlers bound by the script area, its engine, the temporary registers and the register
// operations, in creation order.
QStringList pendingSecondHalfScriptHandlers()
{
    return {};
}

} // namespace ui
