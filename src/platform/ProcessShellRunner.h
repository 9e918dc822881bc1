#pragma once

#include "platform/ShellRunner.h"

#include <QStringDecoder>

#include <memory>
#include <vector>

class QProcess;
class QTimer;

namespace platform {

// Runs command lines through a real shell.
class ProcessShellRunner : public ShellRunner
{
public:
    explicit ProcessShellRunner(QString shell = QStringLiteral("/bin/sh"));
    // Commands still running are waited for, never killed; they report nothing more.
    ~ProcessShellRunner() override;

    ProcessShellRunner(const ProcessShellRunner&) = delete;
    ProcessShellRunner& operator=(const ProcessShellRunner&) = delete;

    // Output goes where the program's own output goes; returns at once if the shell cannot start.
    void run(const QString& commandLine) override;
    // A negative time limit means none. On time-out the command and everything it started are
    // killed, and the output gathered so far is returned.
    ShellResult capture(const QString& commandLine, int timeoutMs) override;
    void start(const QString& commandLine, int limitMs, Watch watch) override;
    void finishLeftRunning() override;

    int runningCount() const { return int(running_.size()); }

private:
    struct Running
    {
        QProcess* process = nullptr;
        QTimer* limit = nullptr;
        QStringDecoder decoder; // a character cut between two pieces is completed by the next
        Watch watch;
    };

    // Both look their command up by its process, which outlives its entry (it is deleted later):
    // a signal that comes after the end finds nothing and is dropped.
    Running* find(const QProcess* process) const;
    void forward(const QProcess* process);
    void end(const QProcess* process);

    QString shell_;
    std::vector<std::unique_ptr<Running>> running_;
};

} // namespace platform
