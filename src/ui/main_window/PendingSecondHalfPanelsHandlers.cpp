#include "ui/main_window/PendingHandlers.h"

namespace ui {

// Bound by the page panels' design (LCD, SPI / I2C, port interrupts, analog and PWM extras, MCU
// extras, Firm. page), in build order.
QStringList pendingSecondHalfPanelsHandlers()
{
    return {
        // Port interrupt enable boxes.
        QStringLiteral("CheckBox117_Action"),
        QStringLiteral("CheckBox118_Action"),
        QStringLiteral("CheckBox119_Action"),
        QStringLiteral("CheckBox120_Action"),
        QStringLiteral("CheckBox121_Action"),
        QStringLiteral("CheckBox122_Action"),
        QStringLiteral("CheckBox123_Action"),
        QStringLiteral("CheckBox124_Action"),
        QStringLiteral("CheckBox125_Action"),
        QStringLiteral("CheckBox126_Action"),
        QStringLiteral("CheckBox127_Action"),
        QStringLiteral("CheckBox128_Action"),
        QStringLiteral("CheckBox129_Action"),
        QStringLiteral("CheckBox130_Action"),
        QStringLiteral("CheckBox131_Action"),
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
        // PWM duty, analog divider, Set Int.
        QStringLiteral("TextField182_KeyDown"),
        QStringLiteral("PushButton46_Action"),
        QStringLiteral("PopupMenu5_Change"),
        QStringLiteral("PushButton16_Action"),
        // Start/stop mode, settling times.
        QStringLiteral("PopupMenu63_Change"),
        QStringLiteral("PopupMenu66_Change"),
        QStringLiteral("PopupMenu67_Change"),
        QStringLiteral("PopupMenu68_Change"),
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
