#pragma once

#include "mcu/SlaveFunctions.h"

namespace shared {
struct AppContext;
}
namespace kit {
class HandlerTable;
}

namespace mcu {

// The slave selection boxes "Slave No.0" to "Slave No.7", their pointer-enter rule and the slave
// function popups beside them: one routine each over the slave number.
class SlaveSelection
{
public:
    // Each slave's box Action and MouseEnter and popup Change, by SlaveTable's handler names.
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // The boxes ask before a user's click changes them (refusedUnderRequest, refusedUnsendable).
    // Once the window is built.
    static void guardBoxes(shared::AppContext& context);
    // A request on the line, or one waiting to go out for a reply still owed, goes to the slaves
    // selected when it was sent, its resends too: until it is answered, given up or timed out, a
    // change of the selection is refused, with a message that says why. So it is while a slave
    // scan runs, whose steps select the slaves one by one until it ends by itself. A play's row
    // that meets a request the user sent, or a scan the user started, is refused without a message
    // and waits its turn (SendOperation::rowWaitsTurn). False, and nothing shown, when neither holds.
    static bool refusedUnderRequest(shared::AppContext& context);
    // With the slaves behind the mbed master a change is its mask write, which must go out at once:
    // while a command of the "Firm." page holds the line, or no port is open, the change is
    // refused, with a message that says why. False, and nothing shown, otherwise.
    static bool refusedUnsendable(shared::AppContext& context);

    // A box changed. A tick beside a conflicting pair of other ticked slaves is refused and put
    // back silently; a clear always goes through, so the select line and the count never keep a
    // slave whose box is cleared. A tick drives every line: low exactly for the ticked boxes.
    static void boxChanged(shared::AppContext& context, int slave);
    // Only the slaves that answered the last scan can be ticked.
    static void pointerEntered(shared::AppContext& context);
    // A function choice is only recorded: the boxes read it the next time they run.
    static void functionChanged(shared::AppContext& context, int slave);

    // The functions of the ticked boxes, leaving out one slave (-1: none).
    static SlaveFunctions::Tally tally(shared::AppContext& context, int leftOut = -1);
    // Each ticked box's line driven low again, as the box drives it, after a run of the scan's own
    // strings has set every line.
    static void driveTickedLines(shared::AppContext& context);
    static int tickedCount(shared::AppContext& context);
    // Bit n for each ticked box's slave n, detected or not: the lines the boxes hold low.
    static int tickedLines(shared::AppContext& context);
};

} // namespace mcu
