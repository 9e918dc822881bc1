#pragma once

#include "platform/TickClock.h"

#include <QElapsedTimer>

namespace platform {

// Ticks counted from the moment the clock is made, on a monotonic timer so that setting the
// system time cannot make a waiting loop run backwards.
class ElapsedTickClock : public TickClock
{
public:
    ElapsedTickClock();

    qint64 ticks() const override;

    static qint64 ticksForMilliseconds(qint64 ms) { return ms * 60 / 1000; }

private:
    QElapsedTimer timer_;
};

} // namespace platform
