#include "ui/main_window/PendingHandlers.h"

namespace ui {

// Handlers bound by the script area, its engine, the temporary registers and the register
// operations, in creation order.
QStringList pendingSecondHalfScriptHandlers()
{
    return {
        QStringLiteral("PushButton71_Action"),
        QStringLiteral("PushButton69_Action"),
        QStringLiteral("PushButton70_Action"),
        QStringLiteral("PushButton83_Action"),
        QStringLiteral("PushButton82_Action"),
        QStringLiteral("PushButton26_Action"),
        QStringLiteral("CheckBox138_Action"),
    };
}

} // namespace ui
