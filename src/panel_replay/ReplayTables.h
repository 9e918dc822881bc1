#pragma once

#include "script/replay/ReplayAction.h"

#include <QList>

namespace script::replay {

// The Push replayers' command tables, in test order: each command name and the control it
// operates.
class ReplayTables
{
public:
    static const QList<ReplayAction>& reg(); // "REG Push"
    static const QList<ReplayAction>& pio(); // "PIO Push"
    static const QList<ReplayAction>& spi(); // "SPI Push"
    static const QList<ReplayAction>& adc(); // "ADC Push"
    static const QList<ReplayAction>& pwm(); // "PWM Push"
    static const QList<ReplayAction>& lcd(); // "LCD Push"
    // "MCU Push": slave boxes (slave x on/off), scan buttons, pin-map and slave function popups
    // (function x target), the serial-port choice.
    static const QList<ReplayAction>& mcu();
};

} // namespace script::replay
