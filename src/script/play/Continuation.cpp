/*
 * Moves the play past a row that has nothing left to wait for. unlessAwaiting is the guarded way
 * in: it looks for a refusal and for a row still holding the play before it calls step, which
 * advances the row and enables the executor.
 */
#include "script/play/Continuation.h"

#include "ui/main_window/WindowPages.h"
#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "transport/SendOperation.h"

namespace script::play {

void Continuation::step(shared::AppContext& c)
{
    if (c.m.SET_PON != 1)
        return;
    // The last row moves the current row to the row count, past the end, where the executor's end
    // checks end the pass.
    if (c.m.EXECUTING_LIST_LINE < c.pages->script.scriptList->listCount())
        c.m.EXECUTING_LIST_LINE += 1;
    c.m.EXECUTION_ENABLE = 1;
    c.pages->script.executor->setEnabled(true);
}

bool Continuation::awaitingReply(const shared::AppContext& c)
{
    return transport::SendOperation::awaitingReply(c);
}

bool Continuation::behindUsersRequest(const shared::AppContext& c)
{
    return transport::SendOperation::besidePlay(c) && awaitingReply(c);
}

bool Continuation::rowHoldsPlay(const shared::AppContext& c)
{
    return c.play.waitsTurn() || (c.line.taken != c.play.rowTaken() && awaitingReply(c));
}

void Continuation::unlessAwaiting(shared::AppContext& c)
{
    // takeRefusal stands first so that it is called even when the row still holds the play;
    // swapped, the short circuit could skip it.
    if (c.play.takeRefusal() || rowHoldsPlay(c))
        return;
    step(c);
}

void Continuation::pushExecutor(shared::AppContext& c)
{
    auto& executor = *c.pages->script.executor;
    executor.setEnabled(true);
    executor.push();
}

} // namespace script::play
