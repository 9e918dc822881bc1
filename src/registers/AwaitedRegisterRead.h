#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace registers {

// While the register tab's read awaits its reply, what that reply will write or compare holds
// still: the rows' ticks and values (typed, pasted, cut, undone or dropped), the compare mode, and
// what moves or reads them (a transfer to or from the rows, "Check all", "CLR check", "CLR value", a
// write/read choice that sets a compare mode back). Done live, such an action comes before the
// reply; played from its row, after it. The user's action is refused with one message and records
// nothing; the program's own (a play's rows, the play controls' clearing) is not asked.
class AwaitedRegisterRead
{
public:
    // The guards on the controls whose clicks, choices and edits the user makes.
    static void guard(shared::AppContext& context);
    // Whether such a read awaits its reply.
    static bool holds(const shared::AppContext& context);
    // The refusal's message. Its own event loop may let the reply in meanwhile.
    static void tell(shared::AppContext& context);
    // True, once the message has been shown, while such a read awaits its reply; false, and
    // nothing shown, otherwise.
    static bool refused(shared::AppContext& context);
    static QString message();
};

} // namespace registers
