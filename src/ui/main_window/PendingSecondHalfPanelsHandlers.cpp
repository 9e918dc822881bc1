#include "ui/main_window/PendingHandlers.h"

namespace ui {

// Bound by the page panels' design (SPI / I2C, port interrupts, analog and PWM extras, MCU
// extras, Firm. page), in build order.
QStringList pendingSecondHalfPanelsHandlers()
{
    return {
        // MCU slave functions, pin map.
        QStringLiteral("PopupMenu51_Change"),
        QStringLiteral("PopupMenu52_Change"),
        QStringLiteral("PopupMenu53_Change"),
        QStringLiteral("PopupMenu54_Change"),
        QStringLiteral("PopupMenu55_Change"),
        QStringLiteral("PopupMenu56_Change"),
        QStringLiteral("PopupMenu58_Change"),
        QStringLiteral("PopupMenu57_Change"),
        QStringLiteral("PushButton42_Action"),
        // PWM Set !, bar-code reader.
        QStringLiteral("PushButton84_Action"),
    };
}

} // namespace ui
