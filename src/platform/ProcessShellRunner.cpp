#include "platform/ProcessShellRunner.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <algorithm>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

// Starting must not wait for ever: a shell that is missing fails at once, one that hangs in exec
// (dead network mount) is given up on.
constexpr int startLimitMs = 30000;
constexpr int reapLimitMs = 5000;

QStringList shellArguments(const QString& commandLine)
{
    return {QStringLiteral("-c"), commandLine};
}

} // namespace

ProcessShellRunner::ProcessShellRunner(QString shell) : shell_(std::move(shell)) {}

ProcessShellRunner::~ProcessShellRunner()
{
    // Deleting a running QProcess kills it; a programmer killed mid-write leaves the flash half
    // written, so the last word is the command's own.
    for (auto& entry : left_) {
        QObject::disconnect(entry->finished);
        entry->process->waitForFinished(-1);
        delete entry->process;
    }
}

void ProcessShellRunner::run(const QString& commandLine)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(shell_, shellArguments(commandLine));
    if (!process.waitForStarted(startLimitMs))
        return;
    // Nobody can type into the command, so a read from stdin must see end-of-file, not block.
    process.closeWriteChannel();
    process.waitForFinished(-1);
}

ShellResult ProcessShellRunner::capture(const QString& commandLine, int timeoutMs)
{
    ShellResult result;
    const QDeadlineTimer deadline =
        timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The shell leads a process group of its own, so that a time-out can kill the commands it
    // started too; killing only the shell would leave them running and holding the output pipe.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(shell_, shellArguments(commandLine));
    if (!process.waitForStarted(startLimitMs)) {
        result.output = QString::fromLocal8Bit(process.readAll());
        return result;
    }
    result.started = true;
    process.closeWriteChannel();

    const qint64 remaining = deadline.remainingTime();
    const bool finished = remaining != 0 && process.waitForFinished(remaining < 0 ? -1 : int(remaining));
    if (!finished && process.state() != QProcess::NotRunning) {
        result.timedOut = true;
        const qint64 pid = process.processId();
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        process.kill();
        process.waitForFinished(reapLimitMs);
    }

    result.output = QString::fromLocal8Bit(process.readAll());
    if (!result.timedOut && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

ShellResult ProcessShellRunner::captureLeavingRunning(const QString& commandLine, int limitMs,
                                                      Ended whenEnded)
{
    ShellResult result;
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(shell_, shellArguments(commandLine));
    if (!process->waitForStarted(startLimitMs)) {
        result.output = QString::fromLocal8Bit(process->readAll());
        return result;
    }
    result.started = true;
    process->closeWriteChannel();

    auto entry = std::make_unique<LeftRunning>();
    entry->decoder = QStringDecoder(QStringDecoder::System);
    const bool finished = process->waitForFinished(limitMs < 0 ? -1 : limitMs);
    result.output = entry->decoder.decode(process->readAll());
    if (finished || process->state() == QProcess::NotRunning) {
        if (process->exitStatus() == QProcess::NormalExit)
            result.exitCode = process->exitCode();
        return result;
    }

    result.timedOut = true;
    entry->process = process.release();
    entry->whenEnded = std::move(whenEnded);
    LeftRunning* raw = entry.get();
    entry->finished =
        QObject::connect(raw->process, &QProcess::finished, raw->process, [this, raw] { end(raw); });
    left_.push_back(std::move(entry));
    return result;
}

void ProcessShellRunner::end(LeftRunning* entry)
{
    const auto it =
        std::find_if(left_.begin(), left_.end(), [entry](const auto& e) { return e.get() == entry; });
    if (it == left_.end())
        return;
    std::unique_ptr<LeftRunning> owned = std::move(*it);
    left_.erase(it);
    QObject::disconnect(owned->finished);

    ShellResult rest;
    rest.started = true;
    rest.output = owned->decoder.decode(owned->process->readAll());
    if (owned->process->exitStatus() == QProcess::NormalExit)
        rest.exitCode = owned->process->exitCode();
    // This may run inside the process's own finished signal.
    owned->process->deleteLater();
    if (owned->whenEnded)
        owned->whenEnded(rest);
}

void ProcessShellRunner::finishLeftRunning()
{
    while (!left_.empty()) {
        // The process object outlives its entry (it is deleted later), so its address names the
        // entry safely across the wait.
        QProcess* process = left_.front()->process;
        process->waitForFinished(-1);
        // Normally the finished signal has ended it already; a process that was reaped before the
        // wait started raises no further signal.
        if (!left_.empty() && left_.front()->process == process)
            end(left_.front().get());
    }
}

} // namespace platform
