/*
 * Notes command lines and plays back prepared results in place of running anything. Each call is
 * appended to the common list and to the list of its own kind, so the order across kinds can still
 * be read. A started command waits in running_, where the output, limit and end calls act on the
 * first entry.
 */
#include "support/RecordingShell.h"

namespace testsupport {

RecordingShell::RecordingShell() : defaultResult_(result(QString())) {}

// Empties only the notes: queued results, rules, the default result, commands still running and
// the finish count all survive.
void RecordingShell::clear()
{
    commands_.clear();
    runCommands_.clear();
    capturedCommands_.clear();
    captureTimeouts_.clear();
    startedCommands_.clear();
    startLimits_.clear();
}

// A repeated text replaces the result in place and so keeps its rank. Rank matters because the
// first match wins: with "gpio" set before "gpio -g", the second rule is never reached.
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
    if (onRun)
        onRun(commandLine);
}

platform::ShellResult RecordingShell::capture(const QString& commandLine, int timeoutMs)
{
    commands_.append(commandLine);
    capturedCommands_.append(commandLine);
    captureTimeouts_.append(timeoutMs);
    return answer(commandLine);
}

platform::ShellEnd RecordingShell::exited(int exitCode)
{
    platform::ShellEnd end;
    end.started = true;
    end.exitCode = exitCode;
    return end;
}

void RecordingShell::start(const QString& commandLine, int limitMs, Watch watch)
{
    commands_.append(commandLine);
    startedCommands_.append(commandLine);
    startLimits_.append(limitMs);
    running_.append({commandLine, std::move(watch)});
}

void RecordingShell::writeOutput(const QString& text)
{
    if (!running_.isEmpty() && running_.first().watch.output)
        running_.first().watch.output(text);
}

void RecordingShell::passLimit()
{
    if (!running_.isEmpty() && running_.first().watch.pastLimit)
        running_.first().watch.pastLimit();
}

void RecordingShell::endRunning(const platform::ShellEnd& end)
{
    if (running_.isEmpty())
        return;
    // Taken off the list before its callback runs, so a callback that starts another command or
    // counts the running ones no longer finds this one.
    const Running ending = running_.takeFirst();
    if (ending.watch.ended)
        ending.watch.ended(end);
}

void RecordingShell::finishLeftRunning()
{
    ++finishCalls_;
    // Tested afresh each round, so a command started from an ended callback is finished as well.
    while (!running_.isEmpty()) {
        const platform::ShellResult r = answer(running_.first().commandLine);
        if (!r.output.isEmpty())
            writeOutput(r.output);
        platform::ShellEnd end = exited(r.exitCode);
        // exited() reports every command as started; a result saying otherwise has to be carried
        // over.
        end.started = r.started;
        endRunning(end);
    }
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
