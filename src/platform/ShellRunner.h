#pragma once

#include <QString>

#include <functional>

namespace platform {

struct ShellResult
{
    QString output; // stdout and stderr, interleaved as the command wrote them
    int exitCode = -1;
    bool timedOut = false;
    bool started = false;
};

// How a command started by start() ended.
struct ShellEnd
{
    bool started = false; // false: the shell itself could not be started, and `error` says why
    int exitCode = -1;    // -1 when the command was ended by a signal
    QString error;
};

// Runs command lines through /bin/sh -c.
class ShellRunner
{
public:
    // What a command started by start() reports. Each is called from the event loop (or from
    // finishLeftRunning()), never from inside start(), so a caller sets up its state after start().
    struct Watch
    {
        // Each piece of stdout and stderr, interleaved as the command wrote them.
        std::function<void(const QString& text)> output;
        // Once, when the command is still running at the limit; it is left to run on.
        std::function<void()> pastLimit;
        // Once and last, after all its output.
        std::function<void(const ShellEnd& end)> ended;
    };

    virtual ~ShellRunner() = default;

    // Waits for the command to end.
    virtual void run(const QString& commandLine) = 0;
    virtual ShellResult capture(const QString& commandLine, int timeoutMs) = 0;
    // Starts a command that must never be killed and returns at once; the command reports through
    // `watch` while the event loop runs. A negative limit means none.
    virtual void start(const QString& commandLine, int limitMs, Watch watch) = 0;
    // Waits for every command that start() began and that has not ended yet; each reports the rest
    // of its output and its end from within this call.
    virtual void finishLeftRunning() = 0;
};

} // namespace platform
