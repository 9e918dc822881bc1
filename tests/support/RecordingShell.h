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
    void clear();

    // capture() answers from the queue first, then from the first rule whose text occurs in the
    // command line, then with the default (started, exit code 0, no output).
    void queueResult(const platform::ShellResult& result) { queued_.append(result); }
    void setResultFor(const QString& commandContains, const platform::ShellResult& result);
    void setDefaultResult(const platform::ShellResult& result) { defaultResult_ = result; }

    static platform::ShellResult result(const QString& output, int exitCode = 0);

    void run(const QString& commandLine) override;
    platform::ShellResult capture(const QString& commandLine, int timeoutMs) override;

private:
    QStringList commands_;
    QStringList runCommands_;
    QStringList capturedCommands_;
    QList<int> captureTimeouts_;
    QList<platform::ShellResult> queued_;
    QList<QPair<QString, platform::ShellResult>> rules_;
    platform::ShellResult defaultResult_;
};

} // namespace testsupport
