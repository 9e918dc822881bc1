#include "platform/ElapsedTickClock.h"

namespace platform {

ElapsedTickClock::ElapsedTickClock()
{
    timer_.start();
}

qint64 ElapsedTickClock::ticks() const
{
    return ticksForMilliseconds(timer_.elapsed());
}

} // namespace platform
