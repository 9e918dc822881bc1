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
    // Whether nothing may be sent to the board or connect to it now.
    std::function<bool(const AppContext&)> holds;
    // Tells the user what holds the line.
    std::function<void(AppContext&)> tell;

    bool held(const AppContext& c) const { return holds && holds(c); }
    void tellHeld(AppContext& c) const
    {
        if (tell)
            tell(c);
    }
    // True, once the user has been told why, while the line is held.
    bool refused(AppContext& c) const
    {
        if (!held(c))
            return false;
        tellHeld(c);
        return true;
    }
};

} // namespace shared
