#pragma once

#include <QString>
#include <QtGlobal>

namespace shared {

// What the board may still send for requests the program no longer waits for: one given up by
// CLR log, a read that timed out and was sent again, a write that timed out and was replaced by
// a new request. The board answers in order, one reply each, within the request's time-out, so
// while such a reply is due the next request waits for it: the bytes after a request are then its
// own reply. A reply whose time-out ran out is late: nothing waits for it, but when a later reply
// is judged the board may still owe one, which the request after that waits for.
class OwedReplies
{
public:
    // Who sent the request they answer: a slave scan's step, whose late reply would be taken for
    // the next slave's, or anything else.
    enum class Asker
    {
        Other,
        Scan,
    };

    bool isEmpty() const { return chars_ == 0; }
    int chars() const { return chars_; }
    // The request they answer, as it went out.
    const QString& request() const { return request_; }
    Asker asker() const { return asker_; }
    // Due within a time-out that has not run out by `now` (ticks): the next request waits. One
    // whose time-out has run out meanwhile is let go: nothing waits for it any more.
    bool holdsLine(qint64 now);
    qint64 dueBy() const { return dueBy_; }

    // The request on the line, sent by `asker`, is given up with `received` of its reply's
    // `length` characters in; `late` when its time-out has run out.
    void giveUp(const QString& request, Asker asker, int length, int received, qint64 dueBy, bool late);
    // A reply of `length` characters was judged after `received` came: with a late one ahead, the
    // board has sent only part of what the two could bring, and the rest is due as this one is,
    // owed to the request judged.
    void replyJudged(const QString& request, Asker asker, int length, int received, qint64 dueBy);
    // Characters that came while nothing else was on the line; returns what is left over, which
    // nobody asked for.
    int pay(int chars);
    void clear();

    // Kept within reach: a board that never answers must not make the count grow.
    static constexpr int MostChars = 16 * 34;

private:
    void owe(const QString& request, Asker asker, int chars, qint64 dueBy, bool late);

    int chars_ = 0;
    qint64 dueBy_ = 0;
    bool late_ = false;
    QString request_;
    Asker asker_ = Asker::Other;
};

} // namespace shared
