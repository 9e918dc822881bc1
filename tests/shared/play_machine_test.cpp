#include "shared/Module1.h"
#include "shared/PlayMachine.h"

#include <QTest>

#include <gtest/gtest.h>

using shared::PlayMachine;
using Phase = PlayMachine::Phase;
using Event = PlayMachine::Event;

TEST(PlayMachine, Transitions)
{
    struct Case
    {
        Phase from;
        Event event;
        Phase to;
    };
    const Case cases[] = {
        {Phase::Idle, Event::Run, Phase::Dispatching},
        {Phase::AwaitingReply, Event::Run, Phase::Dispatching}, // the reply continuation
        {Phase::Dispatching, Event::Yield, Phase::Dispatching},
        {Phase::Dispatching, Event::Sent, Phase::AwaitingReply},
        {Phase::Idle, Event::Sent, Phase::Idle},
        {Phase::Dispatching, Event::Ended, Phase::Idle},
        {Phase::AwaitingReply, Event::Ended, Phase::Idle},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayMachine::next(c.from, c.event), c.to) << int(c.from) << " " << int(c.event);
}

TEST(PlayMachine, APlayWhoseSetPonWasClearedIsIdleWhateverTheExecutorLeft)
{
    PlayMachine machine;
    shared::Module1 m;
    m.SET_PON = 1;
    machine.on(Event::Run);
    machine.on(Event::Sent);
    EXPECT_EQ(machine.phase(m), Phase::AwaitingReply);
    m.SET_PON = 0; // the receiver gave up the transaction
    EXPECT_EQ(machine.phase(m), Phase::Idle);
}

TEST(PlayMachine, AResumeRunsOnceFromTheEventLoopAndCanBeCancelled)
{
    PlayMachine machine;
    int runs = 0;
    machine.scheduleResume([&] { ++runs; });
    EXPECT_TRUE(machine.resumePending());
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 1000));
    EXPECT_FALSE(machine.resumePending());

    machine.scheduleResume([&] { runs += 10; });
    machine.cancelResume();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);
}
