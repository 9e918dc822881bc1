#pragma once

#include <QString>

#include <functional>

namespace shared {
struct AppContext;
}

namespace firmware {

// The one command of the "Firm." page that runs at a time: an update's programmer, or a command
// from the command box (which after an update holds the programmer's command file). It runs while
// the window goes on answering; its output arrives in the output box as it comes and its end adds
// a line with its exit status. It is never stopped: until it has ended nothing may reach the
// board, connect to it or start another command.
class PageCommand
{
public:
    enum class Kind
    {
        Programmer, // an update's: its start is told, and it is told when it runs long
        Typed,      // the command box's: its output alone replaces the output box, with no limit
    };

    // How long a programmer runs before the page says it is still running.
    static constexpr int ProgrammerLimitMs = 30000;

    // Empties the output box and starts the command; the caller has asked refusedToStart().
    static void start(shared::AppContext& c, Kind kind, const QString& commandLine);

    // True, once the user has been told why, when a command of `kind` may not start: one runs
    // already, or a script plays or a slave scan runs (a running command holds the line, so the
    // play's or the scan's next request would be refused).
    static bool refusedToStart(shared::AppContext& c, Kind kind);

    // While one runs, nothing may reach the board or connect to it: the line is held.
    static bool running(const shared::AppContext& c);
    // Tells the user which command runs.
    static void tellRunning(shared::AppContext& c);

    // Leaving while a command runs: the output box says that the program closes once the command
    // has ended, and `leave` runs right after its end line. False, with nothing done, when none
    // runs. Asking again while the program waits changes nothing.
    static bool leaveWhenEnded(shared::AppContext& c, std::function<void()> leave);
};

} // namespace firmware
