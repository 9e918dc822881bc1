#pragma once

#include "platform/ShellRunner.h"

#include <QMetaObject>
#include <QStringDecoder>

#include <memory>
#include <vector>

class QProcess;

namespace platform {

// Runs command lines through a real shell.
class ProcessShellRunner : public ShellRunner
{
public:
    explicit ProcessShellRunner(QString shell = QStringLiteral("/bin/sh"));
    // Commands still left running are waited for, never killed; their rest is dropped.
    ~ProcessShellRunner() override;

    ProcessShellRunner(const ProcessShellRunner&) = delete;
    ProcessShellRunner& operator=(const ProcessShellRunner&) = delete;

    // Output goes where the program's own output goes; returns at once if the shell cannot start.
    void run(const QString& commandLine) override;
    // A negative time limit means none. On time-out the command and everything it started are
    // killed, and the output gathered so far is returned.
    ShellResult capture(const QString& commandLine, int timeoutMs) override;
    ShellResult captureLeavingRunning(const QString& commandLine, int limitMs, Ended whenEnded) override;
    void finishLeftRunning() override;

    int leftRunningCount() const { return int(left_.size()); }

private:
    struct LeftRunning
    {
        QProcess* process = nullptr;
        QStringDecoder decoder; // a character cut at the limit is completed by the rest
        Ended whenEnded;
        QMetaObject::Connection finished;
    };

    void end(LeftRunning* entry);

    QString shell_;
    std::vector<std::unique_ptr<LeftRunning>> left_;
};

} // namespace platform
