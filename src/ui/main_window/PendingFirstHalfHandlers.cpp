#include "ui/main_window/PendingHandlers.h"

namespace ui {

namespace {

// "<prefix><first>_<event>" ... "<prefix><last>_<event>".
QStringList numbered(const char* prefix, int first, int last, const char* event)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QStringLiteral("%1%2_%3").arg(QLatin1String(prefix)).arg(n).arg(QLatin1String(event));
    return names;
}

} // namespace

QStringList pendingFirstHalfHandlers()
{
    QStringList names = {
        // MCU.
        QStringLiteral("PopupMenu60_Change"),
        QStringLiteral("PopupMenu61_Change"),
        // Binary.
    };
    // MCU slave boxes.
    names += numbered("CheckBox", 7, 14, "Action");
    names += numbered("CheckBox", 7, 14, "MouseEnter");
    return names;
}

} // namespace ui
