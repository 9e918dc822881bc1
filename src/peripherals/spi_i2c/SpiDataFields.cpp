#include "peripherals/spi_i2c/SpiDataFields.h"

namespace peripherals::spi_i2c {

const QStringList& SpiDataFields::fields()
{
    static const QStringList t = {QStringLiteral("TextField189"), QStringLiteral("TextField190"),
                                  QStringLiteral("TextField191"), QStringLiteral("TextField192"),
                                  QStringLiteral("TextField193"), QStringLiteral("TextField194"),
                                  QStringLiteral("TextField195"), QStringLiteral("TextField196")};
    return t;
}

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
