/*
 * Checks how Val1Codec turns a text into a number, a number into four hex byte fields with the
 * highest first, and those fields back into a row's text. The calls are static and take their
 * whole input as arguments, so the tests share no state and can run in any order. Apart from the
 * doubling run, the tests walk a table with EXPECT checks: a wrong row is reported with its input
 * and the rows after it still run.
 */
#include "script/edit/Val1Codec.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using script::edit::Val1Bytes;
using script::edit::Val1Codec;
using Step = Val1Codec::Step;

// The literals must be decoded as UTF-8: the full-width digits in the byte entry test become two
// characters this way, where a Latin-1 reading would give six.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}
Val1Bytes bytes(const char* a, const char* b, const char* c, const char* d)
{
    return {q(a), q(b), q(c), q(d)};
}
// Joins the fields with single blanks and no padding, so an empty field stays visible as an extra
// blank: 12, 34 and two empty fields give "12 34" followed by two blanks.
std::string show(const Val1Bytes& b)
{
    return (b[0] + ' ' + b[1] + ' ' + b[2] + ' ' + b[3]).toStdString();
}

TEST(Val1Codec, ReadsTheLeadingNumberOfAText)
{
    const struct
    {
        const char* text;
        // A double, because the table holds a fraction (12.9) and 4294967296, which is one more
        // than 32 bits can hold and must come back unreduced.
        double value;
    } cases[] = {
        {"4660", 4660},
        {"-1", -1},
        {"12.9", 12.9},
        {"300x", 300},
        {"1e3", 1000},
        {" 42", 42},
        {"abc", 0},
        {"", 0},
        {"&hFF", 255},
        {"&h1f", 31},
        {" &HA", 10},
        {"&hG", 0},
        {"4294967296", 4294967296.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val1Codec::number(q(c.text)), c.value) << c.text;
}

// Unlike number(), a leading blank is not skipped here: " 7" gives 0 while number() reads " 42" as
// 42. Length is not limited to a byte either, so "123" gives 0x123 = 291.
TEST(Val1Codec, ReadsByteFieldsByTheirLeadingHexDigits)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {{"A5", 165}, {"a5", 165}, {"7", 7}, {"", 0}, {"G1", 0}, {"123", 291}, {"1G", 1}, {" 7", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val1Codec::hexValue(q(c.text)), c.value) << c.text;
}

// The fraction is cut towards zero before the bits are taken: -12.9 becomes -12, which is FF FF FF
// F4 in two's complement. Values past 32 bits keep their low bits instead of being clamped, so
// 4294967296 gives four zero bytes.
TEST(Val1Codec, SplitsTheWholePartIntoBits31To0)
{
    const struct
    {
        double value;
        const char* bytes;
    } cases[] = {
        {300, "00 00 01 2C"},
        {4660, "00 00 12 34"},
        {-1, "FF FF FF FF"},
        {4294967296.0, "00 00 00 00"},
        {4294967295.0, "FF FF FF FF"},
        {12.9, "00 00 00 0C"},
        {-5, "FF FF FF FB"},
        {2147483648.0, "80 00 00 00"},
        {1e20, "63 10 00 00"},
        {-12.9, "FF FF FF F4"},
        {0, "00 00 00 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(Val1Codec::split(c.value)), c.bytes) << c.value;
}

TEST(Val1Codec, RecomputesTheDecimalFromAllFourFields)
{
    const struct
    {
        // The first field weighs 2^24, so the overlong "123" counts as 291 * 16777216 =
        // 4882169856, more than 32 bits hold; the result must not wrap.
        Val1Bytes bytes;
        const char* decimal;
    } cases[] = {
        {bytes("00", "00", "00", "A5"), "165"},         {bytes("89", "AB", "CD", "EF"), "2309737967"},
        {bytes("FF", "FF", "FF", "FF"), "4294967295"},  {bytes("00", "00", "00", "00"), "0"},
        {bytes("12", "34", "", ""), "305397760"},       // empty fields count as 0
        {bytes("00", "00", "12", "ab"), "4779"},        // either case
        {bytes("123", "00", "00", "00"), "4882169856"}, // a rejected long field keeps its whole value
    };
    for (const auto& c : cases)
        EXPECT_EQ(Val1Codec::decimalOf(c.bytes), q(c.decimal)) << show(c.bytes);
}

TEST(Val1Codec, LaysAHexRowIntoTheFieldsOfItsWidth)
{
    // An empty width is a valid choice, row 0, and differs from an unlisted width such as 24,
    // whose result must test false.
    EXPECT_EQ(Val1Codec::choiceOf(q("")), 0);
    EXPECT_EQ(Val1Codec::choiceOf(q("8")), 1);
    EXPECT_EQ(Val1Codec::choiceOf(q("16")), 2);
    EXPECT_EQ(Val1Codec::choiceOf(q("32")), 3);
    EXPECT_FALSE(Val1Codec::choiceOf(q("64")));
    EXPECT_FALSE(Val1Codec::choiceOf(q("24")));

    // Digits are dealt out in pairs from the left, starting at the first field the width uses.
    // Width 8 therefore keeps the 12 of "1234", not the 34, and a short text leaves the later
    // fields partly filled or empty: "5" at width 16 gives "5" and an empty last field. Case is
    // kept as typed.
    const struct
    {
        const char* width;
        const char* val1;
        const char* bytes;
    } cases[] = {
        {"8", "A5", "00 00 00 A5"},        {"8", "1234", "00 00 00 12"},      {"16", "12AB", "00 00 12 AB"},
        {"16", "5", "00 00 5 "},           {"32", "89ABCDEF", "89 AB CD EF"}, {"32", "1234", "12 34  "},
        {"32", "ff00ee11", "ff 00 ee 11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(Val1Codec::hexBytes(q(c.width), q(c.val1))), c.bytes) << c.width << " " << c.val1;
}

TEST(Val1Codec, WritesTheRowInTheFormOfItsBitWidth)
{
    // 89ABCDEF is 2309737967 in decimal, so the hex cells and the decimal passed to rowForm stand
    // for one value.
    const Val1Bytes b = bytes("89", "AB", "CD", "EF");
    const struct
    {
        const char* width;
        const char* cell;
        // Fields counted from the low end: width 16 covers two, CD and EF. An empty or unlisted
        // width shows the decimal, which takes in all four.
        int covered;
    } cases[] = {{"8", "EF", 1},
                 {"16", "CDEF", 2},
                 {"32", "89ABCDEF", 4},
                 {"", "2309737967", 4},
                 {"24", "2309737967", 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(Val1Codec::rowForm(q(c.width), b, q("2309737967")), q(c.cell)) << c.width;
        EXPECT_EQ(Val1Codec::coveredFields(q(c.width)), c.covered) << c.width;
    }
}

// The operation runs on the unreduced value first, then the fraction is cut towards zero, and only
// then is the result wrapped. Halving 300 at 8 bits gives 150; wrapping first would give 44 and
// then 22. Doubling 0.75 gives 1.5 and so 1, where cutting first would give 0. Halving -3 gives
// -1.5, cut to -1, which is 255 at 8 bits.
TEST(Val1Codec, StepsAndShiftsWrapAtTheWidth)
{
    const struct
    {
        double value;
        Step op;
        int choice; // the width choice's row: 0 "Width", 1 8 bit, 2 16 bit, 3 32 bit
        quint32 result;
    } cases[] = {
        // one step down from 0 gives the top of the width, one step up from the top gives 0
        {0, Step::Decrement, 1, 255},
        {0, Step::Decrement, 2, 65535},
        {0, Step::Decrement, 3, 4294967295u},
        {0, Step::Decrement, 0, 4294967295u},
        {255, Step::Increment, 1, 0},
        {65535, Step::Increment, 2, 0},
        {4294967295.0, Step::Increment, 3, 0},
        {2147483647, Step::Increment, 3, 2147483648u},
        {4294967295.0, Step::Decrement, 3, 4294967294u},
        {300, Step::Increment, 1, 45},
        {-5, Step::Decrement, 3, 4294967290u},
        {-5, Step::Decrement, 1, 250},
        {-1, Step::Increment, 3, 0},
        {2.5, Step::Increment, 3, 3},
        {2.5, Step::Decrement, 3, 1},
        {0.5, Step::Decrement, 3, 0},
        // doubling loses the top bit of the width, halving the lowest
        {200, Step::Double, 1, 144},
        {40000, Step::Double, 2, 14464},
        {1073741824, Step::Double, 3, 2147483648u},
        {2147483648.0, Step::Double, 3, 0},
        {4294967295.0, Step::Double, 3, 4294967294u},
        {65535, Step::Double, 2, 65534},
        {32768, Step::Double, 2, 0},
        {255, Step::Double, 1, 254},
        {128, Step::Double, 1, 0},
        {4294967295.0, Step::Halve, 0, 2147483647},
        {255, Step::Halve, 1, 127},
        {1, Step::Halve, 3, 0},
        {0, Step::Halve, 3, 0},
        {300, Step::Halve, 1, 150},
        {300, Step::Double, 1, 88},
        {7.5, Step::Halve, 3, 3},
        {2.5, Step::Double, 3, 5},
        {0.75, Step::Double, 3, 1},
        {-1, Step::Halve, 3, 0},
        {-3, Step::Halve, 3, 4294967295u},
        {-3, Step::Halve, 2, 65535},
        {-3, Step::Halve, 1, 255},
        {-1, Step::Double, 3, 4294967294u},
        {-1, Step::Double, 1, 254},
        {1e300 + 4096, Step::Increment, 3, 0}, // far beyond 64 bits, a multiple of 2^32: still reduced
        {-4294967297.0, Step::Increment, 3, 0},
    };
    // step() takes a number of bits, not a row of the width choice, so the row goes through
    // widthBits first.
    for (const auto& c : cases)
        EXPECT_EQ(Val1Codec::step(c.value, c.op, Val1Codec::widthBits(c.choice)), c.result)
            << c.value << " op " << int(c.op) << " choice " << c.choice;
    // An index of -1, which is no row of the choice, still yields a usable width.
    EXPECT_EQ(Val1Codec::widthBits(-1), 32);
}

TEST(Val1Codec, RepeatedDoublingReachesZeroWithinTheWidth)
{
    quint32 v = 1;
    QStringList seen;
    for (int k = 0; k < 8; ++k) {
        // The result is fed back in, so the single set bit moves up one place a turn; the eighth
        // doubling makes 256, which wraps to 0 at 8 bits.
        v = Val1Codec::step(v, Step::Double, 8);
        seen << QString::number(v);
    }
    EXPECT_EQ(seen.join(' '), q("2 4 8 16 32 64 128 0"));
}

TEST(Val1Codec, ChecksAByteEntry)
{
    const struct
    {
        const char* typed;
        // The text the entry leaves in the field. One character is padded with a 0 before the
        // check, so "g" is kept as "0g" though refused, and an empty text becomes a lone "0",
        // which is refused as well. Other texts stay as typed.
        const char* kept;
        bool accepted;
    } cases[] = {
        {"7", "07", true},       {"A", "0A", true},     {"ab", "ab", true},    {"FF", "FF", true},
        {"", "0", false},        {"123", "123", false}, {"G1", "G1", false},   {" 7", " 7", false},
        {"１２", "１２", false}, {"g", "0g", false},    {"12x", "12x", false},
    };
    for (const auto& c : cases) {
        const Val1Codec::Entry e = Val1Codec::checkEntry(q(c.typed));
        EXPECT_EQ(e.text, q(c.kept)) << c.typed;
        EXPECT_EQ(e.errors == 0, c.accepted) << c.typed;
        // isByte is given the kept text, not the typed one: it wants exactly two hex digits, so it
        // would refuse the "7" that checkEntry accepts as "07".
        EXPECT_EQ(Val1Codec::isByte(q(c.kept)), c.accepted) << c.typed;
    }
}

} // namespace
