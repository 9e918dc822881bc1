#pragma once

#include <QString>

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
    virtual ~ShellRunner() = default;

    virtual void run(const QString& commandLine) = 0;
    virtual ShellResult capture(const QString& commandLine, int timeoutMs) = 0;
};

} // namespace platform
