#pragma once

#include <functional>

namespace shared {

struct AppContext;

// Whether the board's line is held by something outside the transport: a board whose flash is
// being written cannot answer, and anything else on its line could spoil the write. The program
// wires the check in at start-up, as it wires the reply consumers; left unset, nothing holds the
// line.
struct LineBusy
{
    // True, once the user has been told why, while nothing may be sent to the board or connect to
    // it.
    std::function<bool(AppContext&)> refuses;

    bool refused(AppContext& c) const { return refuses && refuses(c); }
};

} // namespace shared
