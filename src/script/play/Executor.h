#pragma once

#include <QString>
#include <QStringList>

namespace shared {
struct AppContext;
}

namespace script::play {

// The executor, the Action of the hidden "Ex.Scr." button (ScriptArea::executor): while a row is ready it
// checks for the end of the play or of a pass and hands the current row to the replay button of
// its command group.
class Executor
{
public:
    static void run(shared::AppContext& context); // PushButton18_Action

    // For a handler that has finished the current row from outside the executor's dispatch (a
    // scan's end step, from a reply or a time-out, or nested in a replayed row): the executor goes
    // on from its resume turn, never from a push nested in whatever is running now.
    static void resumeLater(shared::AppContext& context);

    // A request the user sent between the play's rows is over: a row that waited its turn behind
    // it is played again from the executor's resume turn.
    static void takeTurn(shared::AppContext& context);

    // Progress in percent: ((pass - 1) * rows + row) / (rows * passes) * 100, truncated; 0 when
    // there is nothing to divide by.
    static int progress(int pass, int passes, int rows, int row);

    // A row that cannot be played ends the play as a failure (`why` and the row in the status
    // line), then shows the message. The play is over before the message box opens, so that
    // nothing arriving while it is open (a late reply) can move it on.
    static void endWithMessage(shared::AppContext& context, const QString& why, const QString& message);
    // The same, showing each message in turn once the play is over.
    static void endWithMessages(shared::AppContext& context, const QString& why, const QStringList& messages);

    // A stretch of rows that send nothing (script-language loops above all) is played inside one
    // run. So that the window stays usable meanwhile (the stop segment above all), a run that has
    // dispatched this many rows, or taken this many ticks of 1/60 s, hands the event loop a turn and
    // resumes from a zero-delay timer; a stop clicked meanwhile takes effect before the next row.
    // Every slice plays at least one row.
    static constexpr int SliceRows = 64;
    static constexpr int SliceTicks = 2;

private:
    // What the row last dispatched did: whether it is one that waits for a reply (a Push row, or a
    // No Push row whose action sent a request), and whether it holds the play
    // (Continuation::rowHoldsPlay).
    struct Dispatched
    {
        bool push = false;
        bool holds = false;
    };
    static void iterate(shared::AppContext& context, Dispatched& dispatched);
    static void endChecks(shared::AppContext& context);
    static void dispatch(shared::AppContext& context, Dispatched& dispatched);
    static void resume(shared::AppContext& context);
};

} // namespace script::play
