#include "peripherals/spi_i2c/SlaveAddressEntry.h"

#include "registers/HexByteEntry.h"

#include <QList>

namespace peripherals::spi_i2c {

namespace {

// The top bit of the address byte is the write flag, so a first digit from 8 up is out of range.
bool aboveRange(char32_t first)
{
    return (first >= U'8' && first <= U'9') || (first >= U'A' && first <= U'F') ||
           (first >= U'a' && first <= U'f');
}

} // namespace

SlaveAddressEntry::Result SlaveAddressEntry::check(const QString& text)
{
    using registers::HexByteEntry;
    Result r{text, {}, true};
    // Characters as the user sees them: one beyond the basic plane is one character, not two.
    int faults = 0;
    const int length = int(text.toUcs4().size());
    if (length > 2)
        ++faults;
    else if (length < 2)
        r.text = QStringLiteral("0") + text;
    const QList<uint> chars = r.text.toUcs4();
    for (int i = 0; i < 2; ++i)
        if (i >= chars.size() || !HexByteEntry::isHexDigit(chars[i]))
            ++faults;
    if (aboveRange(chars.value(0))) {
        r.messages << rangeMessage();
        r.text = QStringLiteral("00");
    }
    if (faults > 0) {
        r.messages << faultMessage();
        r.text = QStringLiteral("00");
        r.accepted = false;
    }
    return r;
}

QString SlaveAddressEntry::rangeMessage()
{
    return QStringLiteral("I2C スレーブ・アドレスの最大値は 7F です。") + QChar(13) +
           QStringLiteral("入力した値を再度確認して下さい。");
}

QString SlaveAddressEntry::faultMessage()
{
    return QStringLiteral("入力した値に間違いがあります。再度確認して下さい。");
}

} // namespace peripherals::spi_i2c
