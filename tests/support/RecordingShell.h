#pragma once

#include "platform/ShellRunner.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace testsupport {

// A shell that runs nothing: it notes every command line and hands capture() canned results.
class RecordingShell : public platform::ShellRunner
{
public:
    RecordingShell();

    // Every command line, run or captured, in order.
    const QStringList& commands() const { return commands_; }
    const QStringList& runCommands() const { return runCommands_; }
    const QStringList& capturedCommands() const { return capturedCommands_; }
    const QList<int>& captureTimeouts() const { return captureTimeouts_; }
    const QStringList& leavingCommands() const { return leavingCommands_; }
    const QList<int>& leavingLimits() const { return leavingLimits_; }
    void clear();

    // capture() answers from the queue first, then from the first rule whose text occurs in the
    // command line, then with the default (started, exit code 0, no output).
    void queueResult(const platform::ShellResult& result) { queued_.append(result); }
    void setResultFor(const QString& commandContains, const platform::ShellResult& result);
    void setDefaultResult(const platform::ShellResult& result) { defaultResult_ = result; }

    static platform::ShellResult result(const QString& output, int exitCode = 0);

    // captureLeavingRunning() answers like capture(), unless a command is queued to outlive its
    // limit: then it returns that output so far with timedOut set, and the command stays running
    // until the test ends it.
    void queueLeftRunning(const QString& outputSoFar) { leaveQueue_.append(outputSoFar); }
    int leftRunningCount() const { return int(leftRunning_.size()); }
    // Ends the oldest command left running: its callback gets `rest`.
    void endLeftRunning(const platform::ShellResult& rest);
    int finishCalls() const { return finishCalls_; }

    void run(const QString& commandLine) override;
    platform::ShellResult capture(const QString& commandLine, int timeoutMs) override;
    platform::ShellResult captureLeavingRunning(const QString& commandLine, int limitMs,
                                                Ended whenEnded) override;
    // Ends every command left running with no further output and exit code 0.
    void finishLeftRunning() override;

private:
    platform::ShellResult answer(const QString& commandLine);

    QStringList commands_;
    QStringList runCommands_;
    QStringList capturedCommands_;
    QList<int> captureTimeouts_;
    QStringList leavingCommands_;
    QList<int> leavingLimits_;
    QStringList leaveQueue_;
    QList<Ended> leftRunning_;
    int finishCalls_ = 0;
    QList<platform::ShellResult> queued_;
    QList<QPair<QString, platform::ShellResult>> rules_;
    platform::ShellResult defaultResult_;
};

} // namespace testsupport
