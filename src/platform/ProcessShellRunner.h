#pragma once

#include "platform/ShellRunner.h"

namespace platform {

// Runs command lines through a real shell.
class ProcessShellRunner : public ShellRunner
{
public:
    explicit ProcessShellRunner(QString shell = QStringLiteral("/bin/sh"));

    // Output goes where the program's own output goes; returns at once if the shell cannot start.
    void run(const QString& commandLine) override;
    // A negative time limit means none. On time-out the command and everything it started are
    // killed, and the output gathered so far is returned.
    ShellResult capture(const QString& commandLine, int timeoutMs) override;

private:
    QString shell_;
};

} // namespace platform
