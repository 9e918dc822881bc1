#pragma once

#include "script/edit/Val1Codec.h"

#include <QString>

#include <array>
#include <optional>

namespace registers {

// The arithmetic of the temporary registers, on their texts. A register is an unsigned 32-bit
// value: every conversion into it wraps modulo 2^32 and is safe for any text or number.
class TempRegisterMath
{
public:
    // What an arrow does to the value, in floating point, before it is cut to an integer: the
    // same four steps as the line editor's Val1 arrows (Double is a shift left, Halve a shift right).
    using Step = script::edit::Val1Codec::Step;

    // A number as the register holds it: the fraction dropped toward zero, then wrapped modulo 2^32
    // (-1 is 4294967295). Infinities and NaN give 0.
    static quint32 toU32(double value);

    // The hex digits a text starts with (either case), modulo 2^32; 0 when it starts with none.
    // No blank is skipped and nothing after the digits is looked at.
    static quint32 hexLead(const QString& text);

    // The value of four byte-field texts, [31:24] first, each read by hexLead, weights 16777216,
    // 65536, 256 and 1, modulo 2^32. A text of more than two digits overflows into the bytes above
    // it and wraps, as the sum does.
    static quint32 byteSum(const std::array<QString, 4>& texts);

    // The byte fields [31:24]..[7:0] as a register of that width index shows the value: the bytes
    // inside the width, "00" above it; nothing at all for index 0 (no width) or any index outside
    // 1-3. MREG, always 32 bits, is width 3.
    static std::array<std::optional<QString>, 4> byteTexts(quint32 value, int width);

    // A decimal text confirmed in a register's decimal field: refused when its number is above the
    // width's limit (compared as doubles, so 255.5 fails at 8 bits); otherwise the byte texts to
    // write, which are none without a width. Negative numbers and fractions pass; text without a
    // number reads 0.
    struct DecimalEntry
    {
        bool accepted;
        std::array<std::optional<QString>, 4> bytes;
    };
    static DecimalEntry decimalEntry(const QString& text, int width);

    // The largest value a width index takes: 255, 65535, 4294967295 for 1-3; no limit otherwise.
    static std::optional<double> limit(int width);

    // The value's low bits that a width index keeps; any index outside 1-3 keeps all 32.
    static quint32 cut(quint32 value, int width);

    // The value a register of that width holds while its decimal field shows the text, as the
    // field's Return takes it: the text's number (script::TextNumber) by toU32, cut to the width.
    // So "-1" at 8 bits holds 255 and "12.9" holds 12.
    static quint32 held(const QString& decimalText, int width);

    // The value every reader of a register takes while its decimal field shows the text (an
    // operation's operands and mask, a transfer, a play's registers): a number below 0 is what its
    // Return put in the bytes (held: -1 is 255 at 8 bits), a number from 0 up is whole, wrapped
    // to 32 bits, so that an operation's result above the width still reads whole.
    static quint32 value(const QString& decimalText, int width);

    // One arrow step on the value a decimal text holds (held), the operation in floating point,
    // toU32, then cut to the width. Outside 1-3 the 32-bit result is returned.
    static quint32 step(Step op, const QString& decimalText, int width);
};

} // namespace registers
