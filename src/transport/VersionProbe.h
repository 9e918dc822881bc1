#pragma once

namespace shared {
struct AppContext;
}

namespace transport {

// The board's version, asked once a run: a second after the first Connect, or once the request on
// the line then is over, as a request of its own. No other request's time-out, resend, reply or
// failure is the probe's, and none of the probe's is another's.
class VersionProbe
{
public:
    // The first Connect of a run asks for it; while it has not gone out, a Connect asks afresh.
    static void arm(shared::AppContext& context);
    // Whether it is still to go out.
    static bool pending(const shared::AppContext& context);
    // The transaction timer fired: true, and the probe sent, when it ran for the probe's second.
    static bool delayOver(shared::AppContext& context);
    // The line may be free again (a reply judged, a request over for good or given up, a play
    // ended): the transaction timer runs for what is left of the probe's second, a moment if
    // nothing is, and its firing sends the probe.
    static void resume(shared::AppContext& context);
    // A play's row is about to take the free line after the probe's second: the probe goes first,
    // and the row waits its turn behind it.
    static void goFirst(shared::AppContext& context);
    // A played Connect row: true while the probe is still to go, which the play then waits for.
    static bool awaitedByRow(shared::AppContext& context);
    // Whether the request Send takes now is the play's. While a played Connect row waits for the
    // probe, the probe is, and nothing else.
    static bool takenForPlay(const shared::AppContext& context);
    // The play has ended: no row waits for the probe any more.
    static void playEnded(shared::AppContext& context);

    static constexpr int DelayMs = 1000;
};

} // namespace transport
