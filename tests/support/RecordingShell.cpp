#include "support/RecordingShell.h"

namespace testsupport {

RecordingShell::RecordingShell() : defaultResult_(result(QString())) {}

void RecordingShell::clear()
{
    commands_.clear();
    runCommands_.clear();
    capturedCommands_.clear();
    captureTimeouts_.clear();
    leavingCommands_.clear();
    leavingLimits_.clear();
}

void RecordingShell::setResultFor(const QString& commandContains, const platform::ShellResult& result)
{
    for (auto& rule : rules_) {
        if (rule.first == commandContains) {
            rule.second = result;
            return;
        }
    }
    rules_.append({commandContains, result});
}

platform::ShellResult RecordingShell::result(const QString& output, int exitCode)
{
    platform::ShellResult r;
    r.output = output;
    r.exitCode = exitCode;
    r.started = true;
    return r;
}

void RecordingShell::run(const QString& commandLine)
{
    commands_.append(commandLine);
    runCommands_.append(commandLine);
}

platform::ShellResult RecordingShell::capture(const QString& commandLine, int timeoutMs)
{
    commands_.append(commandLine);
    capturedCommands_.append(commandLine);
    captureTimeouts_.append(timeoutMs);
    return answer(commandLine);
}

platform::ShellResult RecordingShell::captureLeavingRunning(const QString& commandLine, int limitMs,
                                                            Ended whenEnded)
{
    commands_.append(commandLine);
    leavingCommands_.append(commandLine);
    leavingLimits_.append(limitMs);
    if (leaveQueue_.isEmpty())
        return answer(commandLine);
    platform::ShellResult soFar = result(leaveQueue_.takeFirst(), -1);
    soFar.timedOut = true;
    leftRunning_.append(std::move(whenEnded));
    return soFar;
}

void RecordingShell::endLeftRunning(const platform::ShellResult& rest)
{
    if (leftRunning_.isEmpty())
        return;
    const Ended whenEnded = leftRunning_.takeFirst();
    if (whenEnded)
        whenEnded(rest);
}

void RecordingShell::finishLeftRunning()
{
    ++finishCalls_;
    while (!leftRunning_.isEmpty())
        endLeftRunning(result(QString()));
}

platform::ShellResult RecordingShell::answer(const QString& commandLine)
{
    if (!queued_.isEmpty())
        return queued_.takeFirst();
    for (const auto& rule : rules_) {
        if (commandLine.contains(rule.first))
            return rule.second;
    }
    return defaultResult_;
}

} // namespace testsupport
