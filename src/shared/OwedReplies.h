#pragma once

#include <QList>

#include <functional>
#include <memory>

class QTimer;

namespace shared {

// Replies the board may still send to requests the program no longer waits for: one given up by
// CLR log, a read that timed out and was sent again, a write that timed out and was replaced by
// a new request. Their bytes are the board's, but they belong to no request that is judged, so
// they must not be taken for the reply of a later one. Oldest first, as the board answers.
class OwedReplies
{
public:
    struct Reply
    {
        int chars = 0;     // hex characters still to come
        bool read = false; // a read reply, whose trailer tells whether a run of bytes is one
        bool whole = true; // none of it has come yet, so its trailer can be checked
        // The board may still send it ahead of the reply to the request now on the line. Once a
        // later reply has come without it, only a board that answers out of turn can send it, and
        // then no reply waits for it.
        bool ahead = true;
    };

    OwedReplies();
    ~OwedReplies();
    OwedReplies(const OwedReplies&) = delete;
    OwedReplies& operator=(const OwedReplies&) = delete;

    const QList<Reply>& replies() const { return replies_; }
    bool isEmpty() const { return replies_.isEmpty(); }
    int chars() const;

    // A request given up with `received` of its reply's `length` characters in.
    void owe(int length, int received, bool read);
    // Characters of the board's that went to the owed replies, oldest first; returns what is
    // left over, which nobody asked for.
    int pay(int chars);
    // The first `count` replies came ahead of a reply that was judged.
    void paid(int count);
    // Those from `first` on did not come ahead of a reply that was judged.
    void passedOver(int first);
    void clear();

    // A short wait for bytes still on their way, after which the reply is judged as it stands.
    static constexpr int SettleMs = 100;
    void settle(std::function<void()> judge);
    void cancelSettle();
    bool settling() const;
    // The wait runs out now (the tests' way to let it pass, as a timer of the window is fired).
    void settleNow();

    // Kept within reach: a board that never answers must not make the list grow.
    static constexpr int Most = 16;

private:
    QList<Reply> replies_;
    std::unique_ptr<QTimer> settleTimer_;
    std::function<void()> judge_;
};

} // namespace shared
