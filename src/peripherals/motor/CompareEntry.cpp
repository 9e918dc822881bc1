#include "peripherals/motor/CompareEntry.h"

#include "script/TextNumber.h"

#include <cmath>

namespace peripherals::motor {

QString CompareEntry::correct16(const QString& text)
{
    if (script::TextNumber::value(text) > Max)
        return QString::number(Max);
    if (text == QLatin1String("0") || text.startsWith(QLatin1Char('-')))
        return QStringLiteral("1");
    return text;
}

int CompareEntry::limit16(double value)
{
    // NaN cannot come from a text, but must not reach the wire as anything but a number in range.
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    return t <= 0 ? 0 : t >= Max ? Max : int(t);
}

int CompareEntry::compareValue(const QString& text)
{
    return limit16(script::TextNumber::value(text));
}

int CompareEntry::stepValue(const QString& countText)
{
    return limit16(script::TextNumber::value(countText) - 1);
}

int CompareEntry::sliderValue(const QString& text)
{
    return script::TextNumber::truncated(double(Max) - script::TextNumber::value(text));
}

} // namespace peripherals::motor
