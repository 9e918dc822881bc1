#pragma once

#include <functional>
#include <memory>
#include <utility>

class QTimer;

namespace shared {

struct Module1;

// The life of a play. The play properties of Module1 stay the shared truth that every handler
// reads and writes (the receiver ends a play by clearing SET_PON, the play controls start and stop
// it); this machine names the phase the executor leaves the play in and owns the executor's
// resume timer.
//
//   Idle          SET_PON 0: nothing is dispatched, no hand-back acts.
//   Dispatching   the executor is running, or has handed the event loop a turn and resumes next.
//   AwaitingReply the current row's request is outstanding; the reply continuation goes on.
// A play never rests with nothing that could move it on: a row that neither sends nor hands the
// play on (a refused action), Fail Stop and a failed request end it, as a stop does.
class PlayMachine
{
public:
    enum class Phase
    {
        Idle,
        Dispatching,
        AwaitingReply
    };
    enum class Event
    {
        Run,   // the executor was pushed (play start, reply continuation, resume)
        Yield, // the executor gave the event loop a turn and resumes from a timer
        Sent,  // its run ended on a row whose request is outstanding, or armed to go out
        Ended, // the play ended (an end of the play, stop, rewind, a failure, an unrecognised group)
    };

    PlayMachine();
    ~PlayMachine();
    PlayMachine(const PlayMachine&) = delete;
    PlayMachine& operator=(const PlayMachine&) = delete;

    static Phase next(Phase from, Event event);

    // The phase as it stands: whatever the executor last left, a play whose SET_PON was cleared
    // by anyone is idle.
    Phase phase(const Module1& m) const;
    void on(Event event) { phase_ = next(phase_, event); }

    // A zero-delay turn of the event loop, then `resume`. A later schedule replaces an earlier one.
    void scheduleResume(std::function<void()> resume);
    void cancelResume();
    bool resumePending() const;

    // An action that refuses (its message instead of its request) notes it, so that a replayer
    // that moves the play past an action which sent nothing ends the play on a refused one.
    void noteRefusal() { refused_ = true; }
    bool takeRefusal()
    {
        const bool r = refused_;
        refused_ = false;
        return r;
    }

    // A text the user left typed, taken through its entry by an action, was refused: the action did
    // nothing, so a replayer that would move the play on ends it on the row instead.
    void noteEntryRefused() { entryRefused_ = true; }
    bool takeEntryRefused()
    {
        const bool r = entryRefused_;
        entryRefused_ = false;
        return r;
    }

    // A replayed row whose request goes out later, not from its action (the version probe a
    // Connect arms): the play waits at the row for that request's reply as for one sent.
    void noteRequestToCome() { toCome_ = true; }
    bool takeRequestToCome()
    {
        const bool t = toCome_;
        toCome_ = false;
        return t;
    }

    // The executor's push of the current row's replay button, `taken` being the line's count of
    // requests taken when it began: what the row sent is what that count moved by since.
    // Returns whether a row was being pushed already (a push nested in a message box's loop).
    bool beginRow(unsigned taken)
    {
        rowTaken_ = taken;
        waitsTurn_ = false;
        return std::exchange(pushingRow_, true);
    }
    void endRow(bool outer) { pushingRow_ = outer; }
    bool pushingRow() const { return pushingRow_; }
    unsigned rowTaken() const { return rowTaken_; }

    // The row found a request the user sent between the play's rows not over yet (the executor
    // holds the row back, or its request was refused without a trace): the row waits for the line
    // and is played again once it is free.
    void noteWaitsTurn() { waitsTurn_ = true; }
    bool waitsTurn() const { return waitsTurn_; }
    bool takeWaitsTurn() { return std::exchange(waitsTurn_, false); }

    // Whether a request taken now is the play's own, whose reply or failure is its row's: one its
    // row's push takes, or one taken while it awaits its row's reply (a binary script's next line,
    // the version probe a Connect row armed, a played slave scan's next step). One the user sends
    // between its rows is not.
    bool ownsRequestTakenNow(const Module1& m) const;

private:
    Phase phase_ = Phase::Idle;
    bool refused_ = false;
    bool entryRefused_ = false;
    bool toCome_ = false;
    bool pushingRow_ = false;
    bool waitsTurn_ = false;
    unsigned rowTaken_ = 0;
    std::unique_ptr<QTimer> resumeTimer_;
    std::function<void()> resume_;
};

} // namespace shared
