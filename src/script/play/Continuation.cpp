#include "script/play/Continuation.h"

#include "app/AppContext.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "transport/SendOperation.h"

namespace script::play {

void Continuation::step(app::AppContext& c)
{
    if (c.m.SET_PON != 1)
        return;
    // The last row moves the current row to the row count, past the end, where the executor's end
    // checks end the pass.
    if (c.m.EXECUTING_LIST_LINE < c.get<kit::Listbox>("Listbox1").listCount())
        c.m.EXECUTING_LIST_LINE += 1;
    c.m.EXECUTION_ENABLE = 1;
    c.get<kit::PushButton>("PushButton18").setEnabled(true);
}

bool Continuation::awaitingReply(const app::AppContext& c)
{
    return transport::SendOperation::awaitingReply(c);
}

void Continuation::unlessAwaiting(app::AppContext& c)
{
    if (c.play.takeRefusal() || awaitingReply(c))
        return;
    step(c);
}

void Continuation::pushExecutor(app::AppContext& c)
{
    auto& executor = c.get<kit::PushButton>("PushButton18");
    executor.setEnabled(true);
    executor.push();
}

} // namespace script::play
