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
        // PWM / Motor.
        QStringLiteral("RadioButton3_Action"),
        QStringLiteral("TextField5_KeyDown"),
        QStringLiteral("RadioButton4_Action"),
        QStringLiteral("PopupMenu4_Change"),
        QStringLiteral("PopupMenu3_Change"),
        QStringLiteral("PushButton3_Action"),
        QStringLiteral("CheckBox1_Action"),
        QStringLiteral("CheckBox2_Action"),
        QStringLiteral("RadioButton2_Action"),
        QStringLiteral("RadioButton1_Action"),
        QStringLiteral("PushButton5_Action"),
        QStringLiteral("TextField4_KeyDown"),
        QStringLiteral("Slider1_ValueChanged"),
        QStringLiteral("PopupMenu2_Change"),
        QStringLiteral("Slider3_ValueChanged"),
        QStringLiteral("TextField81_KeyDown"),
        // MCU.
        QStringLiteral("RadioButton10_Action"),
        QStringLiteral("RadioButton11_Action"),
        QStringLiteral("RadioButton12_Action"),
        QStringLiteral("RadioButton15_Action"),
        QStringLiteral("PushButton7_Action"),
        QStringLiteral("PushButton13_Action"),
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
