#include "script/MessageQuote.h"

#include <gtest/gtest.h>

using script::MessageQuote;

TEST(MessageQuote, KeepsAShortTextAndCutsALongOneWithAMark)
{
    const QString ellipsis(QChar(0x2026));
    const QString a200(200, QLatin1Char('a'));
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80"); // two UTF-16 units
    const struct
    {
        const char* name;
        QString text;
        QString quoted;
    } cases[] = {
        {"empty", QString(), QString()},
        {"short", QStringLiteral("Mystery_row"), QStringLiteral("Mystery_row")},
        {"short with blanks and breaks", QStringLiteral(" a\rb "), QStringLiteral(" a\rb ")},
        {"exactly the limit", a200, a200},
        {"one past the limit", a200 + QLatin1Char('b'), a200 + ellipsis},
        {"megabytes", QString(5'000'000, QLatin1Char('c')), QString(200, QLatin1Char('c')) + ellipsis},
        {"a pair across the cut stays whole", QString(199, QLatin1Char('a')) + emoji + QLatin1Char('z'),
         QString(199, QLatin1Char('a')) + ellipsis},
        {"a pair just before the cut", QString(198, QLatin1Char('a')) + emoji + QLatin1Char('z'),
         QString(198, QLatin1Char('a')) + emoji + ellipsis},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageQuote::of(c.text), c.quoted) << c.name;
}
