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

// Runs one command line through /bin/sh -c and waits for it to end.
class ShellRunner
{
public:
    // What a command left running wrote after its wait ended, and how it ended (exitCode -1 when
    // it was ended by a signal).
    using Ended = std::function<void(const ShellResult& rest)>;

    virtual ~ShellRunner() = default;

    virtual void run(const QString& commandLine) = 0;
    virtual ShellResult capture(const QString& commandLine, int timeoutMs) = 0;
    // Like capture(), for commands that must never be killed. At the limit the wait ends with the
    // output so far and timedOut set, and the command runs on; `whenEnded` gets the rest from the
    // event loop once it ends. A command that ends within the limit never calls `whenEnded`.
    virtual ShellResult captureLeavingRunning(const QString& commandLine, int limitMs, Ended whenEnded) = 0;
    // Waits for every command that captureLeavingRunning() left running, handing each its rest.
    virtual void finishLeftRunning() = 0;
};

} // namespace platform
