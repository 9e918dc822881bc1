#include "peripherals/motor/TimerReadouts.h"

#include "script/TextNumber.h"

namespace peripherals::motor {

double TimerReadouts::periodMs(int divideVal, int compare)
{
    // The count is an integer sum; the product is formed left to right as the read-outs always were.
    return ((6.25e-8 * divideVal) * double(qint64(compare) + 1)) * 1000;
}

QString TimerReadouts::cycleTimeText(int divideVal, int speed)
{
    return QStringLiteral("Cycle time = ") + script::TextNumber::realText(periodMs(divideVal, speed)) +
           QStringLiteral("[mS]");
}

QString TimerReadouts::pulseWidthText(int divideVal, int speed2)
{
    return QStringLiteral("Pulse width = ") + script::TextNumber::realText(periodMs(divideVal, speed2)) +
           QStringLiteral("[mS]");
}

QString TimerReadouts::dutyText(const QString& pulseWidthText, const QString& periodText)
{
    const double period = script::TextNumber::value(periodText);
    // With no period the width is held to none as well: an empty pulse, not an undefined ratio.
    if (period == 0)
        return script::TextNumber::realText(0);
    return script::TextNumber::realText(script::TextNumber::value(pulseWidthText) / period * 100);
}

int TimerReadouts::halfPeriodSlider(int periodSlider)
{
    return script::TextNumber::truncated(65535 - (65535 - periodSlider) / 2.0);
}

} // namespace peripherals::motor
