#include "peripherals/spi_i2c/SpiDataFields.h"

namespace peripherals::spi_i2c {

int SpiDataFields::enabledBy(int countIndex)
{
    return countIndex >= 1 && countIndex <= Count ? countIndex : 0;
}

QStringList SpiDataFields::addressLabels(int startIndex)
{
    constexpr int LastStart = 9; // "IREG[8]": the window ends at 0x0F
    QStringList out;
    if (startIndex < 1 || startIndex > LastStart)
        return out;
    for (int i = 0; i < Count; ++i)
        out << QStringLiteral("0x") +
                   QStringLiteral("%1").arg(startIndex - 1 + i, 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

} // namespace peripherals::spi_i2c
