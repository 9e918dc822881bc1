#pragma once

namespace shared {
struct AppContext;
}

namespace script::play {

// How a row that sends nothing hands the play back to the executor. (A row that sends is finished
// by the receiver's reply continuation.)
class Continuation
{
public:
    // Run at the end of a handler that has finished the current row without sending (No Push
    // replayers, the interpreter, the actions that send nothing): the row moves on and the running
    // executor goes on with the next one when the handler returns. Does nothing unless a play is
    // live.
    static void step(shared::AppContext& context);

    // Whether a request is on its way and unanswered, as the transport tells it.
    static bool awaitingReply(const shared::AppContext& context);

    // Whether a request the user sent during the play is not over yet (neither answered, failed
    // for good, timed out for good nor given up by CLR log): the play's next row waits for it.
    static bool behindUsersRequest(const shared::AppContext& context);

    // Whether the current row holds the play: its own request, taken during the executor's push
    // of the row, is unanswered (gone out, or held behind a reply still owed), or the row waits its
    // turn behind a request the user sent between the play's rows. A request on the line that is
    // not the row's holds nothing: the row goes on, or ends the play if it did nothing.
    static bool rowHoldsPlay(const shared::AppContext& context);

    // The continuation step after a replayed action that may or may not have sent: when the row
    // holds the play no more and its action noted no refusal (PlayMachine::noteRefusal), nothing else
    // will move the play on. A refused action ends the play on its row, as every refusal does.
    static void unlessAwaiting(shared::AppContext& context);

    // The executor's button, enabled first as every pusher does.
    static void pushExecutor(shared::AppContext& context);
};

} // namespace script::play
