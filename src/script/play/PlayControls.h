#pragma once

class QString;

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::play {

// The play control (ScriptArea::playControl): play all, step, run to break, clear and run once,
// rewind, stop play; and the recording control (ScriptArea::recordControl).
class PlayControls
{
public:
    enum Segment { PlayAll = 0, Step = 1, RunToBreak = 2, ClearAndRunOnce = 3, Rewind = 4, Stop = 5 };

    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void segmentClicked(shared::AppContext& context, int index);   // SegmentedControl1_Action
    static void recordingClicked(shared::AppContext& context, int index); // SegmentedControl3_Action

    // The start row of a play, a rewind or a pass: the start-row field's text taken as its Return
    // would leave it (the field then shows it), truncated; nothing is recorded.
    static int takeStartRow(shared::AppContext& context);
    // "||" marked selected, as the control rests between clicks; runs no handler.
    static void markStopSegment(shared::AppContext& context);
    // The play's status line, ScriptArea::status.
    static void showStatus(shared::AppContext& context, unsigned rgb, const QString& text);

    // A live play that cannot go on (its request failed for good, the line was lost, Fail Stop, a
    // row that was refused) ends as the stop segment ends it, with the script list left on the row
    // where it stopped and the status saying why. False, and nothing done, when no play is live.
    static bool endOnFailure(shared::AppContext& context, const QString& why);
    // A request refused by Send (sendRefused). Nothing went out, so no reply will move the play
    // on, whatever request is outstanding: a live play ends on its row, before Send's message
    // opens, so that a late reply meanwhile cannot move it on either. Only a refusal that meets the
    // play's own request still waiting leaves the play as it is: that one was not the play's.
    static void endOnRefusedSend(shared::AppContext& context);
    // The request a play's row waits for, given up by CLR log: no reply will move the play on, so
    // it ends on that row, and nothing more is sent. A request the user sent in a turn of the play
    // is not the play's.
    static void endOnGivenUp(shared::AppContext& context);

private:
    static void prepare(shared::AppContext& context);
    static void play(shared::AppContext& context, int index);
    static void start(shared::AppContext& context, int mode);
    static void rewind(shared::AppContext& context);
    static void stop(shared::AppContext& context);
    static void end(shared::AppContext& context, const QString& status);
    static int loopCount(shared::AppContext& context);
};

} // namespace script::play
