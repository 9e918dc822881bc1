#include "ui/main_window/PendingHandlers.h"

namespace ui {

// Bound by the page panels' design (LCD, SPI / I2C, port interrupts, analog and PWM extras, MCU
// extras, Firm. page), in build order.
QStringList pendingSecondHalfPanelsHandlers()
{
    return {
        // LCD page.
        QStringLiteral("TextField82_KeyDown"),
        QStringLiteral("PushButton34_Action"),
        QStringLiteral("PopupMenu49_Change"),
        QStringLiteral("Listbox4_CellClick"),
        QStringLiteral("PushButton35_Action"),
        QStringLiteral("PushButton36_Action"),
        QStringLiteral("PushButton37_Action"),
        QStringLiteral("PushButton38_Action"),
        QStringLiteral("PushButton39_Action"),
        QStringLiteral("PushButton41_Action"),
        // MCU slave functions, LCD cursor setting, pin map.
        QStringLiteral("PopupMenu51_Change"),
        QStringLiteral("PopupMenu52_Change"),
        QStringLiteral("PopupMenu53_Change"),
        QStringLiteral("PopupMenu54_Change"),
        QStringLiteral("PopupMenu55_Change"),
        QStringLiteral("PopupMenu56_Change"),
        QStringLiteral("PopupMenu58_Change"),
        QStringLiteral("PopupMenu57_Change"),
        QStringLiteral("PopupMenu59_Change"),
        QStringLiteral("PushButton42_Action"),
        // LCD read-outs and edit mode.
        QStringLiteral("TextField180_KeyDown"),
        QStringLiteral("TextField181_KeyDown"),
        QStringLiteral("PopupMenu62_Change"),
        QStringLiteral("PushButton44_Action"),
        // Firm. page.
        QStringLiteral("TextField219_KeyDown"),
        QStringLiteral("PushButton72_Action"),
        QStringLiteral("CheckBox134_Action"),
        QStringLiteral("PushButton79_Action"),
        // PWM Set !, bar-code reader.
        QStringLiteral("PushButton84_Action"),
    };
}

} // namespace ui
