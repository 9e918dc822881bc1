#include "platform/ElapsedTickClock.h"

#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TickCase
{
    qint64 ms;
    qint64 ticks;
};

void PrintTo(const TickCase& c, std::ostream* os)
{
    *os << c.ms << " ms";
}

class ElapsedTickClockConversionTest : public ::testing::TestWithParam<TickCase>
{
};

TEST_P(ElapsedTickClockConversionTest, WholeSixtiethsOfASecond)
{
    EXPECT_EQ(platform::ElapsedTickClock::ticksForMilliseconds(GetParam().ms), GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Durations, ElapsedTickClockConversionTest,
                         ::testing::Values(TickCase{0, 0}, TickCase{16, 0}, TickCase{17, 1}, TickCase{33, 1},
                                           TickCase{34, 2}, TickCase{1000, 60}, TickCase{60000, 3600},
                                           // A month of uptime must not overflow.
                                           TickCase{2592000000LL, 155520000}));

TEST(ElapsedTickClockTest, NeverRunsBackwards)
{
    platform::ElapsedTickClock clock;
    qint64 previous = clock.ticks();
    EXPECT_GE(previous, 0);
    for (int i = 0; i < 10000; ++i) {
        const qint64 now = clock.ticks();
        ASSERT_GE(now, previous);
        previous = now;
    }
}

TEST(ElapsedTickClockTest, CountsFromConstruction)
{
    platform::ElapsedTickClock clock;
    QThread::msleep(120); // at least 7.2 ticks
    EXPECT_GE(clock.ticks(), 7);
    platform::ElapsedTickClock fresh;
    const qint64 freshTicks = fresh.ticks();
    EXPECT_LT(freshTicks, clock.ticks());
}

} // namespace
