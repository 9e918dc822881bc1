#pragma once

#include "shared/Module1.h"
#include "kit/Form.h"
#include "platform/Services.h"
#include "shared/AskedControls.h"
#include "shared/PlayMachine.h"
#include "shared/LineBusy.h"
#include "shared/OwedReplies.h"
#include "shared/ReplyConsumers.h"

#include <QLatin1String>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace kit {
class Control;
}
namespace ui {
class MainWindow;
struct WindowPages;
} // namespace ui
namespace transport {
struct PacketArea;
}
namespace peripherals::motor {
class Window2;
}

namespace shared {

// What every handler reaches: the window's controls, the outside world and the shared state.
// Handlers are bound before the window exists; the window's design fills its pages as it makes
// the controls, and the context points at them until the window goes.
struct AppContext
{
    platform::Services services;
    ui::MainWindow* window = nullptr;
    kit::Form* form = nullptr;
    // Every page's controls, as the window's design made them; null while there is no window.
    ui::WindowPages* pages = nullptr;
    // The transport's own area of them, handed to it by the program when the window is built, so
    // that the transport reaches its controls without the panels' pages.
    const transport::PacketArea* packetControls = nullptr;
    const transport::PacketArea& packetArea() const { return *packetControls; }
    Module1 m;
    PlayMachine play{}; // the script play's phase and the executor's resume timer
    // The mechanical settings window while one exists; it is closed (and so gone) at any time.
    QPointer<peripherals::motor::Window2> window2;
    // A command of the "Firm." page, a firmware update's programmer or one typed into the command
    // box (programmerTyped), has started and not ended yet; the controls it took from the user
    // meanwhile, to be given back at its end; and, once the user has asked to leave meanwhile, the
    // leaving that waits for its end.
    bool programmerRunning = false;
    bool programmerTyped = false;
    std::vector<kit::Control*> programmerLocked;
    std::function<void()> leaveAfterProgrammer;
    // The request Send last put on the line, as the TX field and the register flag had it then: its
    // reply is judged against it and a resend repeats it, whatever the field holds meanwhile, and a
    // send refused while it awaits its reply leaves it as it was. Whether the Send now running is a
    // resend of it (the transaction goes on) rather than a new transaction.
    struct LineRequest
    {
        QString text;
        int registerFlag = 0;
        // The register tab's Execute is pushing Send for its request, which carries the flag it set.
        bool registerFlagGiven = false;
        bool resending = false;
        bool scan = false; // sent by a slave scan, which expects silence from slaves not there
        // Taken for a running play (PlayMachine::ownsRequestTakenNow): its reply moves the play on
        // and its failure ends it. One the user sent between the play's rows does neither.
        bool played = false;
        bool probe = false; // the version probe, whatever packet number it carries
        // Sent, but waiting for a reply still owed to an earlier request before it goes out.
        bool held = false;
        qint64 sentAt = 0;     // ticks, when it went out
        int periodMs = 0;      // its time-out
        int heard = 0;         // characters received since it went out, none cut off
        bool timedOut = false; // its time-out ran out unanswered
        // Counts the requests taken for the line, gone out or held: whether one was taken during
        // a push tells what that push sent, whatever an earlier request left standing.
        unsigned taken = 0;
    } line;
    // The run's version probe, from the first Connect until it goes out.
    struct VersionProbe
    {
        bool armed = false; // a Connect has asked for it; it goes while timer_action_state is 0
        qint64 dueAt = 0;   // ticks: a second after that Connect
        // The transaction timer runs for the probe's second, not for a request's time-out.
        bool delaying = false;
        bool forPlay = false; // a played Connect row waits for its reply
        bool sending = false; // the Send now running is the probe's
    } probe;
    // What the board may still send for requests given up, which the next request waits for.
    OwedReplies owed;
    // Where the transport hands each judged reply on: the register tab, the play, the slave scan.
    ReplyConsumers replies;
    // Asked before anything reaches the board or connects to it: a programmer may be writing it.
    LineBusy lineBusy;
    // What the parts below ask of the controls of tabs above them.
    AskedControls asked;
};

} // namespace shared
