#include "peripherals/lcd/CharacterStream.h"

#include <QList>

namespace peripherals::lcd {

namespace {

constexpr char32_t FirstHalfWidthKatakana = 0xFF61;
constexpr char32_t LastHalfWidthKatakana = 0xFF9F;
constexpr quint8 FirstKatakanaCode = 0xA1;
constexpr quint8 Unshowable = 0x3F; // "?"

QString pair(quint8 code)
{
    return QStringLiteral("4C") + QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

quint8 CharacterStream::code(char32_t character)
{
    if (character < 0x80)
        return quint8(character);
    if (character >= FirstHalfWidthKatakana && character <= LastHalfWidthKatakana)
        return quint8(FirstKatakanaCode + (character - FirstHalfWidthKatakana));
    return Unshowable;
}

CharacterStream::Stream CharacterStream::build(const QString& entry)
{
    Stream s;
    // Code points, not UTF-16 units: a character outside the basic plane is one cell too.
    for (const char32_t character : entry.toUcs4()) {
        s.pairs += pair(code(character));
        ++s.length;
    }
    for (int j = s.length; j < FilledPairs; ++j)
        s.pairs += pair(0);
    return s;
}

QString CharacterStream::request(bool slaveRole, const QString& packetDigit, const QString& pairs)
{
    return (slaveRole ? QStringLiteral("C0") : QStringLiteral("40")) + packetDigit + QStringLiteral("5") +
           pairs;
}

} // namespace peripherals::lcd
