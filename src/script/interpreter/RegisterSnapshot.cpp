/*
 * Turns texts from the window into unsigned 32-bit register values and looks up the value an
 * operand stands for. The conversions clamp, or stop at the first unusable character, instead of
 * reporting an error, so a bad text still yields a number. selectedIreg builds on hexValue and
 * sums in 64 bits, clamping only at the end.
 */
#include "script/interpreter/RegisterSnapshot.h"

#include "script/TextNumber.h"

#include <cmath>
#include <limits>

namespace script::interpreter {

quint32 RegisterSnapshot::operand(Operand o) const
{
    if (o == Operand::FailCount)
        return failCount;
    if (o == Operand::Ireg)
        return ireg;
    const int r = ScriptCommand::registerIndex(o);
    return r >= 0 ? value[std::size_t(r)] : 0;
}

quint32 RegisterSnapshot::unsignedValue(double v)
{
    const double t = std::trunc(v);
    // The negated test also catches NaN, which fails every comparison and so reads as 0.
    if (!(t > 0))
        return 0;
    // The clamp comes before the cast because converting a double beyond the quint32 range is
    // undefined.
    if (t >= double(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return quint32(t);
}

quint32 RegisterSnapshot::unsignedValue(const QString& text) { return unsignedValue(TextNumber::value(text)); }

quint64 RegisterSnapshot::hexValue(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    quint64 v = 0;
    for (; i < text.size(); ++i) {
        const char ch = text.at(i).toLatin1();
        int d = -1;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            d = ch - 'A' + 10;
        // Past 32 bits the value is of no use to any reader; it stops growing there.
        if (d < 0 || v > 0xFFFFFFFFull)
            break;
        // The value before this step is at most 0xFFFFFFFF, so the result needs no more than 36
        // bits and cannot overflow.
        v = v * 16 + quint64(d);
    }
    return v;
}

quint32 RegisterSnapshot::selectedIreg(const QString& countText, const std::array<bool, IregRows>& checked,
                                       const std::array<QString, IregRows>& valueTexts)
{
    static const std::array<quint64, 1> one = {1};
    static const std::array<quint64, 2> two = {256, 1};
    static const std::array<quint64, 4> four = {16777216, 65536, 256, 1};
    const int count = TextNumber::truncated(countText);
    const quint64* weights = nullptr;
    if (count == 1)
        weights = one.data();
    else if (count == 2)
        weights = two.data();
    else if (count == 4)
        weights = four.data();
    if (!weights)
        return 0;

    quint64 sum = 0;
    int pass = 0;
    // With count 2 and checked rows "12" and "34" the sum is 0x12 * 256 + 0x34 = 0x1234. If only
    // "12" is checked, the missing low byte counts as 0, giving 0x1200.
    for (int row = 0; row < IregRows && pass < count; ++row) {
        if (!checked[std::size_t(row)])
            continue;
        sum += hexValue(valueTexts[std::size_t(row)]) * weights[pass];
        ++pass;
    }
    // A cell with more than two hex digits can carry the sum past 32 bits.
    return sum > 0xFFFFFFFFull ? 0xFFFFFFFFu : quint32(sum);
}

quint32 RegisterSnapshot::raised(quint32 count)
{
    return count == std::numeric_limits<quint32>::max() ? count : count + 1;
}

} // namespace script::interpreter
