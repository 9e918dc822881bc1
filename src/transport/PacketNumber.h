#pragma once

namespace shared {
struct AppContext;
}

namespace transport {

class PacketNumber
{
public:
    // The last acknowledged number becomes the one just used, the next wraps 15 → 0, and both
    // labels show the new values as one upper-case hex digit.
    static void advance(shared::AppContext& context);
    static int next(int number) { return (number + 1) & 0xF; }
};

} // namespace transport
