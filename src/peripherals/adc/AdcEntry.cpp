#include "peripherals/adc/AdcEntry.h"

#include "script/TextNumber.h"

namespace peripherals::adc {

namespace {

bool negative(const QString& text)
{
    return text.startsWith(QLatin1Char('-'));
}

} // namespace

QString AdcEntry::burst(const QString& text)
{
    const double v = script::TextNumber::value(text);
    if (v > 8)
        return QStringLiteral("8");
    if (v < 2 || negative(text))
        return QStringLiteral("2");
    return text;
}

QString AdcEntry::voltage(const QString& text)
{
    if (script::TextNumber::value(text) > 5)
        return QStringLiteral("5.0");
    if (text == QLatin1String("0"))
        return QStringLiteral("1");
    if (negative(text))
        return QStringLiteral("0.0");
    return text;
}

QString AdcEntry::cycle(const QString& text)
{
    if (script::TextNumber::value(text) > 255)
        return QStringLiteral("255");
    if (negative(text))
        return QStringLiteral("0");
    return text;
}

int AdcEntry::sliderFor(const QString& cycleText)
{
    return script::TextNumber::truncated(255 - script::TextNumber::value(cycleText));
}

} // namespace peripherals::adc
