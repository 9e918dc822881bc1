/*
 * Runs a kit timer first by hand, with manual timers set on the form and fire() called by the
 * test, and then from the event loop under real time. The tests register a Timer1_Action handler
 * that counts or time-stamps its runs, build the form through makeTimer(), and then set mode,
 * period and start.
 */
#include "KitFixture.h"

#include "kit/Timer.h"

#include <QElapsedTimer>

using kit::Kind;

class Timers : public KitFixture
{
protected:
    kit::Timer& makeTimer()
    {
        // The design row gives mode 0 and period 4000, so each test sets mode 1 and its own period
        // before it expects an Action.
        build({{"Timer1", Kind::Timer, "", 0, 0, 0, 0, 0, "", "Mode=0 Period=4000", "Action"}});
        return form->get<kit::Timer>(QStringLiteral("Timer1"));
    }
};

TEST_F(Timers, FiresOnceAndCanRearmInsideItsOwnAction)
{
    form->setManualTimers(true);
    int fired = 0;
    handlers.add(QStringLiteral("Timer1_Action"), [&](kit::Control& c, const kit::EventArgs&) {
        auto& t = static_cast<kit::Timer&>(c);
        EXPECT_FALSE(t.isRunning()) << "a single-shot timer has stopped when its Action runs";
        // Only the first Action re-arms, so the timer runs on after the first fire() and is
        // stopped after the second.
        if (++fired == 1) {
            t.setPeriod(10000);
            t.start();
        }
        return false;
    });
    auto& t = makeTimer();
    EXPECT_FALSE(t.isRunning()) << "the design period does not start it";
    t.fire();
    EXPECT_EQ(fired, 0) << "a stopped timer does not fire";

    t.setPeriod(1000);
    t.setMode(1);
    t.start();
    t.fire();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(t.isRunning());
    EXPECT_EQ(t.period(), 10000);
    t.fire();
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(t.isRunning());

    t.start();
    t.stop();
    t.fire();
    EXPECT_EQ(fired, 2);
}

TEST_F(Timers, RealTimerFiresFromTheEventLoop)
{
    int fired = 0;
    handlers.add(QStringLiteral("Timer1_Action"), [&](kit::Control& c, const kit::EventArgs&) {
        // Re-armed inside its own Action with a new period: it must fire again.
        if (++fired == 1) {
            static_cast<kit::Timer&>(c).setPeriod(5);
            static_cast<kit::Timer&>(c).start();
        }
        return false;
    });
    auto& t = makeTimer();
    t.setPeriod(5);
    t.setMode(1);
    t.start();
    runEventsFor(5000, [&] { return fired >= 2; });
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(t.isRunning());
}

// Started again before its period is out, the timer waits its whole period from the last start;
// stopped, it stays quiet; given a shorter period while running, it fires at the shorter one.
TEST_F(Timers, RestartedWaitsItsWholePeriodAndStoppedStaysQuiet)
{
    QElapsedTimer clock;
    // -1 stands for "not fired yet"; an elapsed time is never negative, so fired() can test for
    // zero or more.
    qint64 firedAt = -1;
    handlers.add(QStringLiteral("Timer1_Action"), [&](kit::Control&, const kit::EventArgs&) {
        firedAt = clock.elapsed();
        return false;
    });
    auto& t = makeTimer();
    t.setMode(1);
    const auto fired = [&] { return firedAt >= 0; };

    constexpr int Period = 300;
    t.setPeriod(Period);
    clock.start();
    t.start();
    // The restart falls 100 ms into a 300 ms period. A timer still counting from its first start
    // would fire about 200 ms after the restart, short of the 299 required below.
    runEventsFor(Period / 3, fired);
    if (fired()) {
        ASSERT_GE(firedAt, Period - 1) << "fired before its period";
        GTEST_SKIP() << "the machine stalled past the period before the restart";
    }
    const qint64 restartedAt = clock.elapsed();
    t.start();
    runEventsFor(5000, fired);
    ASSERT_TRUE(fired());
    // The clock reads whole milliseconds, hence the one allowed for rounding. restartedAt is read
    // before start(), so the measured wait is not cut short.
    EXPECT_GE(firedAt - restartedAt, Period - 1) << "fired before its period from the last start";

    firedAt = -1;
    t.start();
    t.stop();
    runEventsFor(2 * Period, fired);
    EXPECT_FALSE(fired()) << "a stopped timer fired";

    t.setPeriod(4000);
    clock.restart();
    t.start();
    // With 4000 replaced by 20, an Action before 2000 ms can only come from the new period.
    t.setPeriod(20);
    runEventsFor(3000, fired);
    ASSERT_TRUE(fired()) << "the shorter period given while running was not kept";
    EXPECT_LT(firedAt, 2000);
}
