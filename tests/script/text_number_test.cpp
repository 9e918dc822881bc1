/*
 * Checks the conversions between text and numbers in both directions, each from a table of cases
 * whose input is printed when a check fails.
 */
#include "script/TextNumber.h"

#include <gtest/gtest.h>

#include <limits>

using script::TextNumber;

TEST(TextNumber, ReadsTheLeadingNumberAndZeroWhenThereIsNone)
{
    struct Case
    {
        const char* text;
        double value;
        int truncated;
    };
    // Reading stops at the first character that cannot continue the number, so "2e" gives 2.
    // Truncation goes towards zero, -2.9 to -2, and values outside int stop at its limits.
    const Case cases[] = {
        {"12", 12, 12},
        {"2.9", 2.9, 2},
        {"-2.9", -2.9, -2},
        {"-0", 0, 0},
        {"  7", 7, 7},
        {"7abc", 7, 7},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {".5", 0.5, 0},
        {"1e3", 1000, 1000},
        {"2e", 2, 2},
        {"+4", 4, 4},
        {"00", 0, 0},
        {"3000000000", 3e9, std::numeric_limits<int>::max()},
        {"-3000000000", -3e9, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        // Negative zero compares equal to 0, so the sign read from "-0" is left open.
        EXPECT_DOUBLE_EQ(TextNumber::value(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(TextNumber::truncated(QString::fromLatin1(c.text)), c.truncated) << c.text;
    }
    // 1e400 is beyond a double's range; the check accepts infinity or any value above the largest
    // int.
    EXPECT_GT(TextNumber::value(QStringLiteral("1e400")), 2147483647.0);
}

TEST(TextNumber, WritesRealsAsTheReadOutsShowThem)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // Trailing zeros are dropped: 0.00305180438 rounds to 0.00305180 and shows as 0.0030518.
    // 1234567 has seven digits before the point, so it takes an exponent.
    const Case cases[] = {
        // Six significant digits at most, so that a label's unit stays in sight.
        {16000000.0 / 8 / 236 / 1000, "8.47458"},
        {4194.304, "4194.3"},
        {1.0, "1"},
        {18.0, "18"},
        {6.25e-05, "6.25e-05"},
        {75.5, "75.5"},
        {-12.0, "-12"},
        {50.000762951094835, "50.0008"},
        {((6.25e-8 * 1024) * 30001) * 1000, "1920.06"},
        {123456.0, "123456"},
        {1234567.0, "1.23457e+06"},
        {0.0001, "0.0001"},
        {0.0030518043793392844, "0.0030518"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextNumber::realText(c.value), QLatin1String(c.text)) << c.text;
}
