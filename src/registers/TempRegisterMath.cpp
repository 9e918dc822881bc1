#include "registers/TempRegisterMath.h"

#include "script/TextNumber.h"

namespace registers {

quint32 TempRegisterMath::toU32(double value)
{
    return script::edit::Val1Codec::low32(value);
}

quint32 TempRegisterMath::hexLead(const QString& text)
{
    quint32 v = 0; // unsigned arithmetic wraps modulo 2^32 by itself
    for (const QChar ch : text) {
        if (!script::edit::Val1Codec::isHexDigit(ch))
            break;
        v = v * 16u + quint32(QString(ch).toUInt(nullptr, 16));
    }
    return v;
}

quint32 TempRegisterMath::byteSum(const std::array<QString, 4>& texts)
{
    quint32 v = 0;
    for (const QString& t : texts)
        v = v * 256u + hexLead(t);
    return v;
}

std::array<std::optional<QString>, 4> TempRegisterMath::byteTexts(quint32 value, int width)
{
    std::array<std::optional<QString>, 4> out;
    if (width < 1 || width > 3)
        return out;
    const script::edit::Val1Bytes all = script::edit::Val1Codec::split(value);
    // Width 1 shows one byte, 2 two, 3 all four, counted from [7:0] up.
    const int shown = width == 3 ? 4 : width;
    for (int b = 0; b < 4; ++b)
        out[std::size_t(b)] = b >= 4 - shown ? all[std::size_t(b)] : QStringLiteral("00");
    return out;
}

TempRegisterMath::DecimalEntry TempRegisterMath::decimalEntry(const QString& text, int width)
{
    const double v = script::TextNumber::value(text);
    const std::optional<double> top = limit(width);
    if (top && v > *top)
        return {false, {}};
    return {true, byteTexts(toU32(v), width)};
}

std::optional<double> TempRegisterMath::limit(int width)
{
    switch (width) {
    case 1:
        return 255.0;
    case 2:
        return 65535.0;
    case 3:
        return 4294967295.0;
    default:
        return std::nullopt;
    }
}

quint32 TempRegisterMath::cut(quint32 value, int width)
{
    const int bits = script::edit::Val1Codec::widthBits(width);
    return bits >= 32 ? value : value & ((1u << bits) - 1);
}

quint32 TempRegisterMath::held(const QString& decimalText, int width)
{
    return cut(toU32(script::TextNumber::value(decimalText)), width);
}

quint32 TempRegisterMath::value(const QString& decimalText, int width)
{
    const double v = script::TextNumber::value(decimalText);
    const quint32 whole = toU32(v);
    return v < 0 ? cut(whole, width) : whole;
}

quint32 TempRegisterMath::step(Step op, const QString& decimalText, int width)
{
    // The whole value the register holds is stepped, never the text's own fraction or sign: what
    // a play steps, whose replayed rows leave the field holding the plain number.
    return script::edit::Val1Codec::step(double(held(decimalText, width)), op,
                                         script::edit::Val1Codec::widthBits(width));
}

} // namespace registers
