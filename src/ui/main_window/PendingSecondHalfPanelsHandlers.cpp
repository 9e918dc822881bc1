#include "ui/main_window/PendingHandlers.h"

namespace ui {

// Bound by the page panels' design (SPI / I2C, port interrupts, analog and PWM extras, MCU
// extras, Firm. page), in build order.
QStringList pendingSecondHalfPanelsHandlers()
{
    return {};
}

} // namespace ui
