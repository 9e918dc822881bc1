#include "platform/ProcessShellRunner.h"

#include <QDeadlineTimer>
#include <QProcess>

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

} // namespace platform
