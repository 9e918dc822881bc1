#include "transport/Framing.h"

namespace transport {

bool isHexDigit(QChar c) { return hexDigitValue(c) >= 0; }

int hexDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

int nibbleSum(const QString& hexText)
{
    int sum = 0;
    for (QChar c : hexText)
        sum += qMax(0, hexDigitValue(c));
    return sum;
}

QString trailerText(const QString& hexText)
{
    static const char digits[] = "0123456789ABCDEF";
    return QString(QChar(digits[nibbleSum(hexText) % 16])) + QLatin1Char('D');
}

QByteArray frameBytes(const QString& hexText)
{
    QByteArray out;
    out.reserve(int(hexText.size() / 2) + 1);
    for (int i = 0; i + 1 < hexText.size(); i += 2)
        out.append(char(qMax(0, hexDigitValue(hexText[i])) * 16 + qMax(0, hexDigitValue(hexText[i + 1]))));
    out.append(char((nibbleSum(hexText) % 16) * 16 + 0xD));
    return out;
}

} // namespace transport
