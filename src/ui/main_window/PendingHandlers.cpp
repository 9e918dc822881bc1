/*
 * Joins the three partial lists, first half, then panels, then script.
 */
#include "ui/main_window/PendingHandlers.h"

namespace ui {

QStringList pendingHandlers()
{
    return pendingFirstHalfHandlers() + pendingSecondHalfPanelsHandlers() + pendingSecondHalfScriptHandlers();
}

} // namespace ui
