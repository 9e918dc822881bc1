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
        EXPECT_DOUBLE_EQ(TextNumber::value(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(TextNumber::truncated(QString::fromLatin1(c.text)), c.truncated) << c.text;
    }
    EXPECT_GT(TextNumber::value(QStringLiteral("1e400")), 2147483647.0);
}
