#pragma once

#include <QtGlobal>

namespace platform {

// Ticks of 1/60 s since the program started.
class TickClock
{
public:
    virtual ~TickClock() = default;
    virtual qint64 ticks() const = 0;
};

} // namespace platform
