#pragma once

#include "platform/TickClock.h"

namespace testsupport {

// A clock that moves only when the test moves it.
class ManualClock : public platform::TickClock
{
public:
    qint64 ticks() const override { return ticks_; }
    void set(qint64 ticks) { ticks_ = ticks; }
    void advance(qint64 ticks) { ticks_ += ticks; }

private:
    qint64 ticks_ = 0;
};

} // namespace testsupport
