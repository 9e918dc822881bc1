/*
 * Checks the arithmetic that turns register texts into numbers and back, using tables of inputs
 * and expected results with no form involved. A decimal text is read as a floating-point number,
 * cut to a whole one and wrapped into 32 bits; a step or a width cut then works on that number,
 * and the result is split into four byte texts, most significant first. The width is passed as an
 * index: 1 is 8 bits, 2 is 16, 3 is 32, and the other values tested mean no width.
 */
#include "registers/TempRegisterMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using registers::TempRegisterMath;
using Step = TempRegisterMath::Step;
using Bytes = std::array<std::optional<QString>, 4>;

namespace {

// Decodes UTF-8, so that the full-width digits in the hexLead table arrive as real characters.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Gives four present texts, top byte first. An empty Bytes is different: its four entries are
// missing, meaning that no byte field is to be written.
Bytes bytes(const char* b3, const char* b2, const char* b1, const char* b0)
{
    return {s(b3), s(b2), s(b1), s(b0)};
}

// Names the operation in failure messages; the question mark covers a value outside the enum.
const char* opName(Step op)
{
    switch (op) {
    case Step::Double:
        return "left";
    case Step::Halve:
        return "right";
    case Step::Increment:
        return "inc";
    case Step::Decrement:
        return "dec";
    }
    return "?";
}

} // namespace

// The fraction goes first, toward zero, then the rest is taken modulo 2^32: -1.5 becomes -1 and
// then 4294967295, and 6000000000 less 4294967296 leaves 1705032704. A plain cast of an
// out-of-range double is undefined in C++, so huge, infinite and NaN inputs have rows of their
// own.
TEST(TempRegisterMath, ToU32TruncatesThenWrapsAndSurvivesAnyDouble)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double value;
        quint32 u32;
    } cases[] = {
        {0, 0},
        {7.9, 7},
        {-0.5, 0}, // truncates to zero, no wrap
        {-1, 4294967295u},
        {-1.5, 4294967295u},
        {-3, 4294967293u},
        {4294967295.0, 4294967295u},
        {4294967296.0, 0},
        {4294967297.0, 1},
        {-4294967297.0, 4294967295u},
        {6000000000.0, 1705032704u},
        {1e300, 0}, // a multiple of 2^32
        {-1e300, 0},
        {std::numeric_limits<double>::max(), 0},
        {inf, 0},
        {-inf, 0},
        {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TempRegisterMath::toU32(c.value), c.u32) << c.value;
}

// Reading stops at the first character that is no hex digit: 0x10 gives 0 because the x ends it,
// and a leading space gives 0 as well. Nine digits keep their low 32 bits.
TEST(TempRegisterMath, HexLeadReadsLeadingDigitsOfEitherCaseModulo2To32)
{
    const struct
    {
        const char* text;
        quint32 value;
    } cases[] = {
        {"00", 0},
        {"a5", 165},
        {"A5", 165},
        {"Ff", 255},
        {"7", 7},
        {"", 0},
        {"G1", 0},
        {"1G", 1},
        {" 5", 0},
        {"FFF", 4095},
        {"0x10", 0},
        {"FFFFFFFF", 0xFFFFFFFFu},
        {"1FFFFFFFF", 0xFFFFFFFFu},
        {"100000000", 0},
        {"１２", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TempRegisterMath::hexLead(s(c.text)), c.value) << c.text;
}

// Each text is weighed by its position and the sum is taken modulo 2^32. FFF in the top field is
// 0xFFF000000, which wraps to 0xFF000000, or 4278190080.
TEST(TempRegisterMath, ByteSumWeighsFromTheTopByteAndWraps)
{
    const struct
    {
        std::array<const char*, 4> texts;
        quint32 value;
    } cases[] = {
        {{"FF", "00", "00", "00"}, 4278190080u},
        {{"80", "00", "00", "00"}, 2147483648u},
        {{"FF", "FF", "FF", "FF"}, 4294967295u},
        {{"12", "34", "56", "78"}, 305419896u},
        {{"00", "00", "00", "a5"}, 165},
        {{"00", "00", "56", "78"}, 22136},
        {{"FFF", "00", "00", "00"}, 4278190080u}, // a rejected entry left in [31:24] wraps
        {{"00", "00", "00", "FFF"}, 4095},        // and in [7:0] spills into [15:8]
        {{"0", "0G", "", "XYZ"}, 0},
    };
    for (const auto& c : cases) {
        const std::array<QString, 4> texts = {s(c.texts[0]), s(c.texts[1]), s(c.texts[2]), s(c.texts[3])};
        EXPECT_EQ(TempRegisterMath::byteSum(texts), c.value)
            << c.texts[0] << c.texts[1] << c.texts[2] << c.texts[3];
    }
}

// Bytes above the width come back as 00, not as missing, so narrowing a register can clear its
// upper fields. With a width index outside 1 to 3 the entries are missing instead.
TEST(TempRegisterMath, ByteTextsShowTheBytesInsideTheWidth)
{
    const struct
    {
        quint32 value;
        int width;
        Bytes bytes;
    } cases[] = {
        {0x12345678, 3, bytes("12", "34", "56", "78")},
        {0x12345678, 2, bytes("00", "00", "56", "78")},
        {0x12345678, 1, bytes("00", "00", "00", "78")},
        {0x12345678, 0, {}},
        {0x12345678, -1, {}},
        {0x12345678, 4, {}},
        {0x0000000A, 3, bytes("00", "00", "00", "0A")},
        {0xFFFFFFFF, 3, bytes("FF", "FF", "FF", "FF")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TempRegisterMath::byteTexts(c.value, c.width), c.bytes) << c.value << " width " << c.width;
}

TEST(TempRegisterMath, LimitAndCutFollowTheWidthIndex)
{
    EXPECT_EQ(TempRegisterMath::limit(1), 255.0);
    EXPECT_EQ(TempRegisterMath::limit(2), 65535.0);
    EXPECT_EQ(TempRegisterMath::limit(3), 4294967295.0);
    // Without a width there is no limit to report, whereas cut below then lets the whole 32-bit
    // value pass.
    for (const int none : {0, -1, 4})
        EXPECT_FALSE(TempRegisterMath::limit(none).has_value()) << none;
    EXPECT_EQ(TempRegisterMath::cut(0x12345678, 1), 0x78u);
    EXPECT_EQ(TempRegisterMath::cut(0x12345678, 2), 0x5678u);
    EXPECT_EQ(TempRegisterMath::cut(0x12345678, 3), 0x12345678u);
    EXPECT_EQ(TempRegisterMath::cut(0x12345678, 0), 0x12345678u);
    EXPECT_EQ(TempRegisterMath::cut(0x12345678, -1), 0x12345678u);
}

// A negative text wraps to the width: -5 is 65531 at 16 bits and 251 at 8. A positive one is not
// cut here, so 300 at 8 bits reads as 300, and a caller that needs it to fit must cut it.
TEST(TempRegisterMath, AReaderTakesANegativeTextAsItsBytesAndAWholeNumberWhole)
{
    const struct
    {
        const char* text;
        int width;
        quint32 value;
    } cases[] = {
        // clang-format off
        {"-1", 1, 255},
        {"-1", 2, 65535},
        {"-1", 3, 4294967295u},
        {"-5", 2, 65531},
        {"-5", 1, 251},
        {"-1.5", 1, 255}, // the fraction dropped first, as the Return drops it
        {"-0.5", 1, 0},
        {"-256", 1, 0},
        {"-1", 0, 4294967295u}, // no width: all 32 bits
        {"300", 1, 300},        // an operation's whole result above the width reads whole
        {"70000", 2, 70000},
        {"12.9", 1, 12},
        {"4294967296", 3, 0},
        {"abc", 1, 0},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(TempRegisterMath::value(s(c.text), c.width), c.value) << c.text << " width " << c.width;
}

// The text is first read as the value the register holds, then stepped, then cut to the width. At
// 8 bits -3 holds 253, so halving gives 126. Doubling 3000000000 gives 6000000000, which wraps to
// 1705032704, or 0x65A0BC00.
TEST(TempRegisterMath, StepWorksOnTheValueHeldInFloatingPointThenWrapsToTheWidth)
{
    const struct
    {
        Step op;
        int width;
        const char* before;
        quint32 after;
        Bytes bytes;
    } cases[] = {
        {Step::Double, 3, "3000000000", 1705032704u, bytes("65", "A0", "BC", "00")},
        {Step::Increment, 2, "70000", 4465, bytes("00", "00", "11", "71")},
        {Step::Decrement, 1, "0", 255, bytes("00", "00", "00", "FF")},
        {Step::Halve, 3, "4294967295", 2147483647u, bytes("7F", "FF", "FF", "FF")},
        {Step::Halve, 1, "-3", 126, bytes("00", "00", "00", "7E")}, // -3 holds 253 at 8 bits
        {Step::Halve, 1, "-1", 127, bytes("00", "00", "00", "7F")},
        {Step::Decrement, 1, "-3", 252, bytes("00", "00", "00", "FC")},
        {Step::Halve, 3, "7.9", 3, bytes("00", "00", "00", "03")},
        {Step::Double, 3, "7.9", 14, bytes("00", "00", "00", "0E")}, // 7.9 holds 7
        {Step::Double, 1, "12.9", 24, bytes("00", "00", "00", "18")},
        {Step::Decrement, 3, "0.5", 4294967295u, bytes("FF", "FF", "FF", "FF")}, // 0.5 holds 0
        {Step::Decrement, 3, "3000000000", 2999999999u, bytes("B2", "D0", "5D", "FF")},
        {Step::Double, 1, "1e999", 0, bytes("00", "00", "00", "00")},
        {Step::Double, 1, "200", 144, bytes("00", "00", "00", "90")},
        {Step::Double, 2, "40000", 14464, bytes("00", "00", "38", "80")},
        {Step::Increment, 1, "300", 45, bytes("00", "00", "00", "2D")}, // unconfirmed, above the width
        {Step::Increment, 3, "4294967295", 0, bytes("00", "00", "00", "00")},
        {Step::Increment, 3, "-2", 4294967295u, bytes("FF", "FF", "FF", "FF")},
        {Step::Decrement, 3, "abc", 4294967295u, bytes("FF", "FF", "FF", "FF")}, // no number reads 0
        {Step::Halve, 0, "-3", 2147483646u, {}}, // no width: the 32-bit result, no bytes
    };
    for (const auto& c : cases) {
        const quint32 after = TempRegisterMath::step(c.op, s(c.before), c.width);
        EXPECT_EQ(after, c.after) << opName(c.op) << " " << c.width << " " << c.before;
        // The width that cut the result also picks the bytes; without one the 32-bit result stands
        // and the bytes are missing.
        EXPECT_EQ(TempRegisterMath::byteTexts(after, c.width), c.bytes) << opName(c.op) << " " << c.before;
    }
}

// The limit is tested on the number as typed, before the fraction is dropped: at 8 bits 255.5 is
// refused though it would cut to 255, while 254.7 passes as FE. There is no lower limit, so
// negative numbers pass and wrap. Leading digits count and the rest is ignored, so 12abc is 12.
TEST(TempRegisterMath, DecimalEntryTestsTheWidthLimitAndSplitsTheNumber)
{
    const struct
    {
        int width;
        const char* text;
        bool accepted;
        Bytes bytes; // empty: no byte field is written
    } cases[] = {
        {1, "255", true, bytes("00", "00", "00", "FF")},
        {1, "10", true, bytes("00", "00", "00", "0A")},
        {1, "256", false, {}},
        {1, "255.5", false, {}},
        {1, "254.7", true, bytes("00", "00", "00", "FE")},
        {1, "-1", true, bytes("00", "00", "00", "FF")},
        {1, "-0.5", true, bytes("00", "00", "00", "00")},
        {1, "12.9", true, bytes("00", "00", "00", "0C")},
        {2, "4660", true, bytes("00", "00", "12", "34")},
        {2, "65535", true, bytes("00", "00", "FF", "FF")},
        {2, "65536", false, {}},
        {2, "-5", true, bytes("00", "00", "FF", "FB")},
        {3, "305419896", true, bytes("12", "34", "56", "78")},
        {3, "4294967295", true, bytes("FF", "FF", "FF", "FF")},
        {3, "4294967295.5", false, {}},
        {3, "4294967296", false, {}},
        {3, "-5", true, bytes("FF", "FF", "FF", "FB")},
        {3, "2147483648", true, bytes("80", "00", "00", "00")},
        {3, "007", true, bytes("00", "00", "00", "07")},
        {3, "-4294967297", true, bytes("FF", "FF", "FF", "FF")},
        {3, "-1e300", true, bytes("00", "00", "00", "00")},
        {3, "1e999", false, {}},
        {3, "abc", true, bytes("00", "00", "00", "00")},
        {3, "12abc", true, bytes("00", "00", "00", "0C")},
        {0, "99999999999", true, {}}, // no width: anything passes, nothing is written
        {0, "-1", true, {}},
    };
    for (const auto& c : cases) {
        const TempRegisterMath::DecimalEntry e = TempRegisterMath::decimalEntry(s(c.text), c.width);
        EXPECT_EQ(e.accepted, c.accepted) << c.width << " " << c.text;
        // Compared for refused entries too: they must carry no bytes, or a caller could write a
        // value that was turned down.
        EXPECT_EQ(e.bytes, c.bytes) << c.width << " " << c.text;
    }
}
