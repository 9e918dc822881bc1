#include "platform/ProcessShellRunner.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTimer>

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
    // written, so the last word is the command's own. Nobody is left to report to.
    const std::vector<std::unique_ptr<Running>> left = std::move(running_);
    running_.clear();
    for (const auto& entry : left) {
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

void ProcessShellRunner::start(const QString& commandLine, int limitMs, Watch watch)
{
    auto entry = std::make_unique<Running>();
    entry->decoder = QStringDecoder(QStringDecoder::System);
    entry->watch = std::move(watch);
    auto* process = new QProcess;
    entry->process = process;
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Nobody can type into the command, so a read from stdin must see end-of-file, not block.
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                     [this, process] { forward(process); });
    QObject::connect(process, &QProcess::finished, process, [this, process] { end(process); });
    // Queued: a shell that cannot be started may say so from inside QProcess::start(), and the
    // caller hears nothing before start() has returned.
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [this, process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                end(process);
        },
        Qt::QueuedConnection);
    if (limitMs >= 0) {
        entry->limit = new QTimer(process);
        entry->limit->setSingleShot(true);
        QObject::connect(entry->limit, &QTimer::timeout, process, [this, process] {
            if (Running* running = find(process); running && running->watch.pastLimit)
                running->watch.pastLimit();
        });
        entry->limit->start(limitMs);
    }
    running_.push_back(std::move(entry));
    process->start(shell_, shellArguments(commandLine));
}

ProcessShellRunner::Running* ProcessShellRunner::find(const QProcess* process) const
{
    const auto it = std::find_if(running_.begin(), running_.end(),
                                 [process](const auto& e) { return e->process == process; });
    return it == running_.end() ? nullptr : it->get();
}

void ProcessShellRunner::forward(const QProcess* process)
{
    Running* running = find(process);
    if (!running)
        return;
    const QString text = running->decoder.decode(running->process->readAllStandardOutput());
    if (!text.isEmpty() && running->watch.output)
        running->watch.output(text);
}

void ProcessShellRunner::end(const QProcess* process)
{
    forward(process);
    const auto it = std::find_if(running_.begin(), running_.end(),
                                 [process](const auto& e) { return e->process == process; });
    if (it == running_.end())
        return;
    std::unique_ptr<Running> owned = std::move(*it);
    running_.erase(it);
    if (owned->limit)
        owned->limit->stop();

    ShellEnd end;
    end.started = owned->process->error() != QProcess::FailedToStart;
    if (!end.started)
        end.error = owned->process->errorString();
    else if (owned->process->exitStatus() == QProcess::NormalExit)
        end.exitCode = owned->process->exitCode();
    // This may run inside the process's own finished signal.
    owned->process->deleteLater();
    if (owned->watch.ended)
        owned->watch.ended(end);
}

void ProcessShellRunner::finishLeftRunning()
{
    while (!running_.empty()) {
        QProcess* process = running_.front()->process;
        if (process->state() != QProcess::NotRunning)
            process->waitForFinished(-1);
        // Normally the finished signal has ended it already; a shell that never started, or a
        // process reaped before the wait began, raises no further signal.
        end(process);
    }
}

} // namespace platform
