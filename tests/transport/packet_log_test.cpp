#include "transport/PacketLog.h"

#include <QStringList>

#include <gtest/gtest.h>

using transport::PacketLog;

TEST(PacketLog, AppendsUntilTheLimitThenKeepsTheLatestWholeEntriesBehindAMark)
{
    EXPECT_EQ(PacketLog::appended(QString(), QStringLiteral("30F005A5BD ")), QStringLiteral("30F005A5BD "));
    EXPECT_EQ(PacketLog::appended(QStringLiteral("30F005A5BD "), QStringLiteral("FF ")),
              QStringLiteral("30F005A5BD FF "));

    QString log;
    int cuts = 0;
    for (int i = 0; i < 40000; ++i) {
        const QString entry = QStringLiteral("%1 ").arg(i, 6, 10, QLatin1Char('0'));
        const QString next = PacketLog::appended(log, entry);
        ASSERT_LE(next.size(), PacketLog::Limit);
        ASSERT_TRUE(next.endsWith(entry));
        if (next.size() < log.size()) {
            ++cuts;
            ASSERT_TRUE(next.startsWith(PacketLog::cutMark()));
            // Whole entries follow the mark.
            ASSERT_EQ(next.mid(PacketLog::cutMark().size()).split(QLatin1Char(' '), Qt::SkipEmptyParts).first().size(), 6);
            ASSERT_GE(next.size(), PacketLog::KeptAfterCut - 7);
        }
        log = next;
    }
    EXPECT_GT(cuts, 1);
    EXPECT_LT(cuts, 40) << "cut rarely, not on every entry";

    // One entry longer than the whole log keeps its own latest part.
    const QString huge = PacketLog::appended(log, QString(PacketLog::Limit * 2, QLatin1Char('A')) + QLatin1Char(' '));
    EXPECT_LE(huge.size(), PacketLog::Limit);
    EXPECT_TRUE(huge.startsWith(PacketLog::cutMark()));
}
