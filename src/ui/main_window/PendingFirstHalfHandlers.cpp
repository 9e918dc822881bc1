#include "ui/main_window/PendingHandlers.h"

namespace ui {

QStringList pendingFirstHalfHandlers()
{
    QStringList names = {
        // MCU.
        QStringLiteral("PopupMenu60_Change"),
        QStringLiteral("PopupMenu61_Change"),
        // Binary.
    };
    return names;
}

} // namespace ui
