#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace transport {
struct ReceiveEvent;
}

namespace shared {

struct AppContext;

// Where the transport hands what it has judged and what it tells the tabs above it. The transport
// frames, sends, times and judges the replies; what an outcome means to the register tab, the
// play or the slave scan is theirs, and the program wires them in. One left unset is skipped.
struct ReplyConsumers
{
    using Step = std::function<void(AppContext&)>;

    // An accepted read while the register tab's flag marks it as the tab's own, with the reply's
    // bytes as the judge walked them: the data first, the trailer last.
    std::function<void(AppContext&, const QList<int>&)> registerRead;
    // A request answered that was not a slave scan's: the play may move on.
    Step playAnswered;
    // The last step of every data-available event while a play runs.
    std::function<void(AppContext&, transport::ReceiveEvent&)> playEventEnd;
    // A request failed for good or the line was lost: a live play ends on its row, saying why.
    std::function<void(AppContext&, const QString&)> playFailed;
    // A request that awaited its reply, given up by CLR log (no slave scan's step, none the user
    // sent during a play): a play whose row waited for it ends on that row, as after a failed
    // request.
    Step requestGivenUp;
    // A request the user sent beside a running play is over: a row that waits its turn behind it
    // goes now.
    Step lineFree;
    // A request refused, whatever the reason (another awaits its reply, no port, the programmer
    // runs, a text that cannot be sent): nothing went out, so a replayed row that asked for it
    // holds no reply to wait for. Handed before Send opens its own message.
    Step sendRefused;
    // A slave scan's request: its write acknowledged, its version read answered, or given up.
    Step scanWriteAnswered;
    Step scanVersionRead;
    Step scanGaveUp;
    // A slave scan cut short by a lost port: it is over, its position, marks and count forgotten.
    Step scanCut;
    // A port of the port popup opened (the popup's row).
    std::function<void(AppContext&, int)> portOpened;

    // What the transport tells the tabs whose controls a request touches.
    using Enable = std::function<void(AppContext&, bool)>;
    // The PIO tab's Execute and the register tab's Execute, locked while a request of theirs is
    // outstanding.
    Enable portExecute;
    Enable registerExecute;
    // The play's step timer stopped: after a Connect or a CLR log no step of a play is timed.
    Step stopPlayStep;
    // The Binary page's list loaded afresh with its first row chosen, as a Connect begins.
    Step reloadBinaryList;
    // A request closed: with "Conv.Bin." ticked, its text joins the converted binary codes.
    std::function<void(AppContext&, const QString& request)> requestClosed;

    template <class Consumer, class... Args> static void hand(const Consumer& consumer, Args&&... args)
    {
        if (consumer)
            consumer(std::forward<Args>(args)...);
    }
};

} // namespace shared
