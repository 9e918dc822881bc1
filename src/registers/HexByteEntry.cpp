#include "registers/HexByteEntry.h"

#include "kit/TextField.h"

#include <QList>

namespace registers {

bool HexByteEntry::isHexDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F') || (c >= U'a' && c <= U'f');
}

HexByteEntry::Result HexByteEntry::check(const QString& text)
{
    // Lengths count characters as the user sees them, so a character beyond the basic plane is one.
    const int length = int(text.toUcs4().size());
    Result r{text, true};
    if (length > 2)
        r.accepted = false;
    else if (length < 2)
        r.text = QStringLiteral("0") + text;
    const QList<uint> chars = r.text.toUcs4();
    if (chars.size() != 2 || !isHexDigit(chars[0]) || !isHexDigit(chars[1]))
        r.accepted = false;
    return r;
}

bool HexByteEntry::endsEntry(const QString& key)
{
    return kit::TextField::endsEntry(key);
}

QString HexByteEntry::rejectedMessage()
{
    return QStringLiteral("入力した数値に誤りがあります。再度確認して下さい。");
}

} // namespace registers
