#include "support/Printers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

using Asker = shared::OwedReplies::Asker;

// What a failing comparison shows: the text itself, in a container too, with only what would not
// show or would end the quote escaped, and an asker by its name.
TEST(Printers, ShowTextsAsTextAndAskersByName)
{
    const struct
    {
        QString text;
        std::string shown;
    } texts[] = {
        {QStringLiteral("Wait for reply to 310005"), "\"Wait for reply to 310005\""},
        {QString(), "\"\""},
        {QStringLiteral("1\r\r2\n\t\"q\" a\\b"), "\"1\\r\\r2\\n\\t\\\"q\\\" a\\\\b\""},
        {QString(QChar(0x01)) + QChar(0x7F), "\"\\x01\\x7F\""},
        {QString::fromUtf8("スキャン 3.0"), "\"スキャン 3.0\""},
    };
    for (const auto& t : texts)
        EXPECT_EQ(::testing::PrintToString(t.text), t.shown);

    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("a"), QStringLiteral("b")}),
              "{ \"a\", \"b\" }");
    EXPECT_EQ(::testing::PrintToString(Asker::Other), "Asker::Other");
    EXPECT_EQ(::testing::PrintToString(Asker::Scan), "Asker::Scan");
    EXPECT_EQ(::testing::PrintToString(static_cast<Asker>(7)), "Asker(7)");
}

} // namespace
