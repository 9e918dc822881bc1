#include "shared/OwedReplies.h"

#include <gtest/gtest.h>

namespace {

using Asker = shared::OwedReplies::Asker;
constexpr Asker Other = Asker::Other;

TEST(OwedReplies, WhatIsOwedHoldsTheLineUntilItComesOrItsTimeOutRunsOut)
{
    shared::OwedReplies owed;
    EXPECT_FALSE(owed.holdsLine(0)) << "a clean line never waits";

    // A read of two bytes given up by CLR log after its first byte, due by tick 600.
    owed.giveUp(QStringLiteral("31F10607"), Other, 8, 2, 600, false);
    EXPECT_EQ(owed.chars(), 6);
    EXPECT_EQ(owed.request(), QStringLiteral("31F10607"));
    EXPECT_TRUE(owed.holdsLine(599));
    EXPECT_EQ(owed.pay(2), 0);
    EXPECT_TRUE(owed.holdsLine(0)) << "part of it is no reply";
    EXPECT_EQ(owed.pay(6), 2) << "beyond what is owed, nobody's";
    EXPECT_TRUE(owed.isEmpty());

    owed.giveUp(QStringLiteral("30F005AA"), Other, 2, 0, 600, false);
    EXPECT_FALSE(owed.holdsLine(600)) << "its time-out has run out";
    EXPECT_TRUE(owed.isEmpty()) << "and nothing waits for it any more";

    // A reply that had come whole is owed nothing.
    owed.giveUp(QStringLiteral("30F005AA"), Other, 2, 2, 600, false);
    EXPECT_TRUE(owed.isEmpty());
}

TEST(OwedReplies, ALateReplyLeavesOneDueAfterTheNextReplyIsJudged)
{
    shared::OwedReplies owed;
    // A read that timed out and was sent again: its answer may still come, late, so the reply
    // judged next may be either try's; the other is then due as the second try's is.
    owed.giveUp(QStringLiteral("31F0FF"), Other, 4, 0, 600, true);
    EXPECT_FALSE(owed.holdsLine(0)) << "nothing waits for a late reply";
    owed.replyJudged(QStringLiteral("31F0FF"), Other, 4, 4, 1200);
    EXPECT_EQ(owed.chars(), 4);
    EXPECT_TRUE(owed.holdsLine(1199));
    EXPECT_FALSE(owed.holdsLine(1200));

    // Both came in what was judged: nothing more can come.
    owed.giveUp(QStringLiteral("30F005AA"), Other, 2, 0, 600, true);
    owed.replyJudged(QStringLiteral("30F002A5"), Other, 2, 4, 1200);
    EXPECT_TRUE(owed.isEmpty());

    // Without a late reply ahead, a judged reply leaves nothing owed.
    owed.replyJudged(QStringLiteral("30F002A5"), Other, 2, 2, 1200);
    EXPECT_TRUE(owed.isEmpty());

    // What is owed is owed to whoever sent the request it answers last: after a late reply, to the
    // request judged.
    owed.giveUp(QStringLiteral("31F0FF"), Asker::Scan, 4, 0, 120, false);
    EXPECT_EQ(owed.asker(), Asker::Scan);
    owed.clear();
    EXPECT_EQ(owed.asker(), Other);
    owed.giveUp(QStringLiteral("31F10607"), Other, 8, 0, 600, true);
    owed.replyJudged(QStringLiteral("B1001FF00"), Asker::Scan, 4, 4, 720);
    EXPECT_EQ(owed.asker(), Asker::Scan);
    EXPECT_EQ(owed.request(), QStringLiteral("B1001FF00"));

    // A board that never answers does not make the count grow without end.
    for (int i = 0; i < 100; ++i)
        owed.giveUp(QStringLiteral("31FF00"), Other, 34, 0, 0, true);
    EXPECT_EQ(owed.chars(), shared::OwedReplies::MostChars);
}

} // namespace
