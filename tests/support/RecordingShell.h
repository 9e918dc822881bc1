#pragma once

#include "platform/ShellRunner.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

namespace testsupport {

// A shell that runs nothing: it notes every command line and hands capture() canned results. A
// command begun by start() runs until the test makes it write, pass its limit or end.
class RecordingShell : public platform::ShellRunner
{
public:
    RecordingShell();

    // Every command line, run, captured or started, in order.
    const QStringList& commands() const { return commands_; }
    const QStringList& runCommands() const { return runCommands_; }
    const QStringList& capturedCommands() const { return capturedCommands_; }
    const QList<int>& captureTimeouts() const { return captureTimeouts_; }
    const QStringList& startedCommands() const { return startedCommands_; }
    const QList<int>& startLimits() const { return startLimits_; }
    void clear();
    // Runs at each command line run(), after it is noted: what the test notes of the moment.
    std::function<void(const QString&)> onRun;

    // capture() answers from the queue first, then from the first rule whose text occurs in the
    // command line, then with the default (started, exit code 0, no output).
    void queueResult(const platform::ShellResult& result) { queued_.append(result); }
    void setResultFor(const QString& commandContains, const platform::ShellResult& result);
    void setDefaultResult(const platform::ShellResult& result) { defaultResult_ = result; }

    static platform::ShellResult result(const QString& output, int exitCode = 0);

    static platform::ShellEnd exited(int exitCode);

    // The oldest command still running, as the event loop would report it.
    int runningCount() const { return int(running_.size()); }
    void writeOutput(const QString& text);
    void passLimit();
    void endRunning(const platform::ShellEnd& end);
    int finishCalls() const { return finishCalls_; }

    void run(const QString& commandLine) override;
    platform::ShellResult capture(const QString& commandLine, int timeoutMs) override;
    void start(const QString& commandLine, int limitMs, Watch watch) override;
    // Ends every command still running, oldest first, with what capture() would answer for it: its
    // output, then its end.
    void finishLeftRunning() override;

private:
    struct Running
    {
        QString commandLine;
        Watch watch;
    };

    platform::ShellResult answer(const QString& commandLine);

    QStringList commands_;
    QStringList runCommands_;
    QStringList capturedCommands_;
    QList<int> captureTimeouts_;
    QStringList startedCommands_;
    QList<int> startLimits_;
    QList<Running> running_;
    int finishCalls_ = 0;
    QList<platform::ShellResult> queued_;
    QList<QPair<QString, platform::ShellResult>> rules_;
    platform::ShellResult defaultResult_;
};

} // namespace testsupport
