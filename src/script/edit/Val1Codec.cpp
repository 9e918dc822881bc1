#include "script/edit/Val1Codec.h"

#include "script/TextNumber.h"

#include <cmath>
#include <limits>

namespace script::edit {

namespace {

constexpr double Two32 = 4294967296.0;

int skipBlanks(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    return i;
}

} // namespace

bool Val1Codec::isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

bool Val1Codec::isByte(const QString& text)
{
    return text.size() == 2 && isHexDigit(text.at(0)) && isHexDigit(text.at(1));
}

double Val1Codec::hexValue(const QString& text)
{
    // Accumulated in floating point: a rejected field may hold any number of digits.
    double value = 0;
    for (const QChar c : text) {
        if (!isHexDigit(c))
            break;
        const int digit = c <= QLatin1Char('9') ? c.unicode() - '0' : (c.toUpper().unicode() - 'A' + 10);
        value = value * 16 + digit;
    }
    return std::isfinite(value) ? value : std::numeric_limits<double>::max();
}

double Val1Codec::number(const QString& text)
{
    const int start = skipBlanks(text);
    if (text.mid(start, 2).compare(QLatin1String("&h"), Qt::CaseInsensitive) == 0)
        return hexValue(text.mid(start + 2));
    return TextNumber::value(text);
}

quint32 Val1Codec::low32(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The remainder of a whole double is exact, so this is the two's complement of any number the
    // fields can be given, also beyond the 64-bit range.
    double r = std::fmod(std::trunc(value), Two32);
    if (r < 0)
        r += Two32;
    return quint32(r);
}

Val1Bytes Val1Codec::split(double value)
{
    const quint32 v = low32(value);
    Val1Bytes bytes;
    for (int k = 0; k < 4; ++k)
        bytes[k] = QStringLiteral("%1").arg((v >> (24 - 8 * k)) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return bytes;
}

QString Val1Codec::decimalOf(const Val1Bytes& bytes)
{
    double sum = 0;
    for (const QString& b : bytes)
        sum = sum * 256 + hexValue(b);
    if (sum <= Largest)
        return QString::number(quint32(sum));
    return QString::number(sum, 'f', 0);
}

std::optional<int> Val1Codec::choiceOf(const QString& bitWidth)
{
    if (bitWidth.isEmpty())
        return 0;
    if (bitWidth == QLatin1String("8"))
        return 1;
    if (bitWidth == QLatin1String("16"))
        return 2;
    if (bitWidth == QLatin1String("32"))
        return 3;
    return std::nullopt;
}

Val1Bytes Val1Codec::hexBytes(const QString& bitWidth, const QString& val1)
{
    const int fields = coveredFields(bitWidth);
    Val1Bytes bytes;
    for (int k = 0; k < 4; ++k) {
        const int fromLeft = k - (4 - fields); // the field's place among the width's digits
        bytes[k] = fromLeft < 0 ? QStringLiteral("00") : val1.mid(2 * fromLeft, 2);
    }
    return bytes;
}

QString Val1Codec::rowForm(const QString& bitWidth, const Val1Bytes& bytes, const QString& decimalText)
{
    if (bitWidth != QLatin1String("8") && bitWidth != QLatin1String("16") && bitWidth != QLatin1String("32"))
        return decimalText;
    QString cell;
    for (int k = 4 - coveredFields(bitWidth); k < 4; ++k)
        cell += bytes[k];
    return cell;
}

int Val1Codec::coveredFields(const QString& bitWidth)
{
    if (bitWidth == QLatin1String("8"))
        return 1;
    if (bitWidth == QLatin1String("16"))
        return 2;
    return 4; // "32", and a decimal row, whose value is all four fields
}

int Val1Codec::widthBits(int choice)
{
    switch (choice) {
    case 1:
        return 8;
    case 2:
        return 16;
    default:
        return 32;
    }
}

quint32 Val1Codec::step(double value, Step op, int bits)
{
    double n = value;
    switch (op) {
    case Step::Increment:
        n = value + 1;
        break;
    case Step::Decrement:
        n = value - 1;
        break;
    case Step::Double:
        n = value * 2;
        break;
    case Step::Halve:
        n = value / 2;
        break;
    }
    const quint32 mask = bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1);
    return low32(n) & mask;
}

Val1Codec::Entry Val1Codec::checkEntry(const QString& text)
{
    Entry e{text, 0};
    if (e.text.size() > 2)
        ++e.errors;
    else if (e.text.size() < 2)
        e.text.prepend(QLatin1Char('0'));
    for (int pos = 0; pos < 2; ++pos)
        if (pos >= e.text.size() || !isHexDigit(e.text.at(pos)))
            ++e.errors;
    return e;
}

} // namespace script::edit
