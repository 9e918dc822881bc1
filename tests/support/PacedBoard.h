#pragma once

#include "support/FakeSerialLink.h"
#include "support/ManualClock.h"
#include "support/SimBoard.h"

#include <QByteArray>

#include <deque>
#include <functional>
#include <map>

namespace testsupport {

// The simulated board answering in order, one reply each, at a pace the test sets, on the test's
// manual clock: nothing waits for real time. A reply goes out a gap after its request came or
// after the reply before it was sent whole, whichever is later; one chosen reply is instead held
// for a set time after its request came; with a byte pace each byte goes alone, that far apart.
// What the board has sent reaches the host in time order, each chunk in its own data-available
// event, as the test lets the clock run.
class PacedBoard
{
public:
    struct Pace
    {
        int gapMs = 0;
        int byteMs = 0;     // > 0: every byte alone, this far apart
        int heldReply = -1; // the reply (counted from 0) held for holdMs
        int holdMs = 0;
    };

    PacedBoard(FakeSerialLink& serial, ManualClock& clock, Pace pace);
    ~PacedBoard();
    PacedBoard(const PacedBoard&) = delete;
    PacedBoard& operator=(const PacedBoard&) = delete;

    SimBoard& board() { return *board_; }
    // What the board sends instead of its reply `index`; empty bytes: it sends nothing.
    void replace(int index, const QByteArray& bytes) { replacements_[index] = bytes; }
    // Holds reply `index` (counted from 0) for `ms` after its request came, as Pace's held reply.
    void hold(int index, int ms) { holds_[index] = ms; }
    int replies() const { return replies_; }

    qint64 nowMs() const { return nowMs_; }
    // Delivers what is due up to `ms`, then the clock stands at `ms`.
    void runUntil(qint64 ms);
    // Delivers everything the board has sent and sends meanwhile.
    void runAll();
    void run(qint64 ms) { runUntil(nowMs_ + ms); }
    // Delivers the next chunk the board has sent, the clock moved on to it; false when none is
    // on its way.
    bool runNext();
    bool quiet() const { return due_.empty(); }
    // When the next chunk the board has sent reaches the host; -1 when none is on its way.
    qint64 nextAtMs() const { return due_.empty() ? -1 : due_.front().atMs; }
    // The chunks the board has sent that the host has not taken in yet.
    std::size_t chunksOnTheWay() const { return due_.size(); }
    // Before a chunk that comes at least this long after the last, the event loop runs this long
    // in real time as well, so that a timer of the program's own that counts real time would get
    // its turn as it does on a real line. 0: never.
    void letRealTimePass(int ms) { realWaitMs_ = ms; }
    // Each chunk's data-available event alone, the event loop not run after it: what the chunk
    // left for a later turn of the loop (a play's resume) waits until the test lets the loop run.
    void deliverWithoutTurns(bool on) { withoutTurns_ = on; }
    // Runs after each chunk the host has taken in: what the user or a play does next.
    std::function<void()> afterEach;

private:
    struct Chunk
    {
        qint64 atMs;
        QByteArray bytes;
    };
    void answered(const SimBoard::Answer& answer);
    void setNow(qint64 ms);

    FakeSerialLink& serial_;
    SimBoard* board_;
    ManualClock& clock_;
    Pace pace_;
    std::map<int, QByteArray> replacements_;
    std::map<int, int> holds_;
    int replies_ = 0;
    int realWaitMs_ = 0;
    bool withoutTurns_ = false;
    qint64 nowMs_ = 0;
    qint64 lastSentMs_ = 0;
    std::deque<Chunk> due_;
};

} // namespace testsupport
