/*
 * Supplies the first part of pendingHandlers(), at present with no names.
 */
#include "ui/main_window/PendingHandlers.h"

namespace ui {

QStringList pendingFirstHalfHandlers()
{
    QStringList names = {
        // Binary.
    };
    return names;
}

} // namespace ui
