/*
 * Runs real shell commands through the runner and checks its blocking and its event-driven side.
 * capture() and run() return when the command is over; capture() also gives the merged output and
 * the exit code, and kills the command at its time limit. start() returns at once and reports
 * through the callbacks of a Watch while the event loop turns; its limit only brings a notice.
 * Reports collects those callbacks, and StartedCommandTest adds a gate file that holds a command
 * at a known point until the test creates it.
 */
#include "platform/ProcessShellRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// For commands that end by themselves: long enough that a slow machine does not reach it, yet a
// hung command still fails the test instead of blocking it.
constexpr int generousLimitMs = 20000;

struct CaptureCase
{
    const char* name;
    const char* command;
    const char* output;
    int exitCode;
};

// GoogleTest finds this by the argument's type and shows the case name in place of a dump of the
// struct's bytes.
void PrintTo(const CaptureCase& c, std::ostream* os)
{
    *os << c.name;
}

const CaptureCase captureCases[] = {
    {"Success", "exit 0", "", 0},
    {"ExitCode", "exit 3", "", 3},
    {"FailingCommand", "false", "", 1},
    {"StdoutOnly", "echo hello", "hello\n", 0},
    {"StderrOnly", "echo oops >&2; exit 2", "oops\n", 2},
    {"BothInWrittenOrder", "echo out; echo err >&2; echo out2; exit 7", "out\nerr\nout2\n", 7},
    {"ShellSyntax", "for i in 1 2 3; do printf $i; done | tr 123 abc", "abc", 0},
    // Standard input is at its end, so a command reading it cannot hang the capture.
    {"StdinAtEnd", "cat; echo after", "after\n", 0},
};

class ProcessShellRunnerCaptureTest : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(ProcessShellRunnerCaptureTest, MergesOutputAndReportsExitCode)
{
    const CaptureCase& c = GetParam();
    platform::ProcessShellRunner shell;
    const platform::ShellResult r = shell.capture(QString::fromUtf8(c.command), generousLimitMs);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.output.toStdString(), c.output);
    EXPECT_EQ(r.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Commands, ProcessShellRunnerCaptureTest, ::testing::ValuesIn(captureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// True once the process is gone or only a zombie waiting for its parent.
bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state letter follows the command name, which stands in parentheses and may hold a ')'
    // itself, hence the search from the end. In "1234 (sleep) Z" the last ')' is at 11, so the
    // letter is at 13.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.mid(close + 2, 1) == "Z";
}

// The process id a command wrote to the file, -1 if the file cannot be opened, and 0 if its text
// is no number. Callers must check for a positive result.
qint64 pidFrom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().trimmed().toLongLong();
}

TEST(ProcessShellRunnerTest, TimeLimitKillsTheCommandAndWhatItStarted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shellPid = dir.filePath(QStringLiteral("shell.pid"));
    const QString childPid = dir.filePath(QStringLiteral("child.pid"));
    platform::ProcessShellRunner shell;

    // $$ is the shell's own id and $! that of the sleep it put in the background; wait keeps the
    // shell alive until the limit strikes. The sleep of 30 seconds far outlasts the limit and the
    // 5 seconds allowed below, so an ended process was killed and did not just run out.
    const platform::ShellResult r =
        shell.capture(QStringLiteral("echo started; echo $$ > '%1'; sleep 30 & echo $! > '%2'; wait")
                          .arg(shellPid, childPid),
                      500);

    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    // What was written before the limit is kept, although the command was killed.
    EXPECT_EQ(r.output, QStringLiteral("started\n"));
    const qint64 shellId = pidFrom(shellPid);
    const qint64 sleepId = pidFrom(childPid);
    // Without a real id, processEnded() would find no /proc entry and call the process ended, and
    // the last check would pass without having looked at anything.
    ASSERT_GT(shellId, 0);
    ASSERT_GT(sleepId, 0);
    // The kill is already sent; this only allows for the signal to land.
    EXPECT_TRUE(QTest::qWaitFor([&] { return processEnded(shellId) && processEnded(sleepId); }, 5000));
}

TEST(ProcessShellRunnerTest, TimeLimitStopsAPlainSleep)
{
    platform::ProcessShellRunner shell;
    const platform::ShellResult r = shell.capture(QStringLiteral("sleep 30"), 300);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    // A killed command has no exit code of its own; -1 stands for that.
    EXPECT_EQ(r.exitCode, -1);
}

TEST(ProcessShellRunnerTest, RunWaitsForTheCommandToFinish)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("marker"));
    platform::ProcessShellRunner shell;

    // run() hands nothing back, so the file is the evidence: it is written only after the pause,
    // and a run() that returned early would leave nothing to open.
    shell.run(QStringLiteral("sleep 0.3; echo done > '%1'").arg(marker));

    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("done\n"));
}

TEST(ProcessShellRunnerTest, RunnerWithoutAShellReturnsAtOnce)
{
    platform::ProcessShellRunner shell(QStringLiteral("/nonexistent/bin/sh"));
    shell.run(QStringLiteral("true"));
    // No time limit here, so this returns only because the failed start itself ends the wait.
    const platform::ShellResult r = shell.capture(QStringLiteral("true"), -1);
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, -1);
}

// What a started command reported, in order.
struct Reports
{
    QStringList output;
    int pastLimit = 0;
    // Empty until the end is reported, which keeps "not ended yet" apart from an end with exit
    // code 0.
    std::optional<platform::ShellEnd> end;
    bool outputAfterEnd = false;

    // The callbacks hold a pointer to this object, so it must stay where it is for as long as the
    // runner may still report.
    platform::ShellRunner::Watch watch()
    {
        platform::ShellRunner::Watch w;
        w.output = [this](const QString& text) {
            // Once set it stays set, so a single late piece of output shows even if more follow.
            outputAfterEnd = outputAfterEnd || end.has_value();
            output << text;
        };
        w.pastLimit = [this] { ++pastLimit; };
        w.ended = [this](const platform::ShellEnd& e) { end = e; };
        return w;
    }
    bool nothing() const { return output.isEmpty() && pastLimit == 0 && !end; }
};

// A command that writes "one", then waits until the test lets it go on.
class StartedCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString gate() const { return dir.filePath(QStringLiteral("gate")); }
    // The gate file, not timing, decides when the second half runs. "two" goes to standard error
    // and the exit code is 4, so a test can tell that both streams are reported and that the
    // command got to its last step.
    QString waitingCommand() const
    {
        return QStringLiteral("cat; echo one; while [ ! -f '%1' ]; do sleep 0.02; done; echo two >&2; exit 4")
            .arg(gate());
    }
    // Creating the empty file is enough, as the command only tests that it exists. A failed
    // assertion here leaves this helper but does not stop the test that called it.
    void openGate() const
    {
        QFile file(gate());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    platform::ProcessShellRunner shell;
    Reports reports;
};

// Its output comes while it runs, and its end after all of it; standard input is at its end, so a
// command that reads it cannot hang.
TEST_F(StartedCommandTest, OutputComesWhileItRunsAndTheEndLast)
{
    shell.start(waitingCommand(), generousLimitMs, reports.watch());
    EXPECT_TRUE(reports.nothing()) << "nothing is reported from inside start()";
    EXPECT_EQ(shell.runningCount(), 1);

    // Output may arrive in pieces of any size, so the pieces are joined before they are compared.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return reports.output.join(QString()) == QStringLiteral("one\n"); }, 20000));
    EXPECT_FALSE(reports.end.has_value());
    openGate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.end.has_value(); }, 20000));

    EXPECT_EQ(reports.output.join(QString()), QStringLiteral("one\ntwo\n"));
    EXPECT_FALSE(reports.outputAfterEnd);
    EXPECT_TRUE(reports.end->started);
    EXPECT_EQ(reports.end->exitCode, 4);
    EXPECT_EQ(reports.pastLimit, 0);
    EXPECT_EQ(shell.runningCount(), 0);
}

// At the limit the command is told about once and left alone: it ends on its own.
TEST_F(StartedCommandTest, PastTheLimitItRunsOn)
{
    // The gate stays shut, so the command is sure to outlast its 50 ms.
    shell.start(waitingCommand(), 50, reports.watch());
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.pastLimit > 0; }, 20000));
    // Time for a second notice to come, should the limit be reported more than once.
    QTest::qWait(100);
    EXPECT_EQ(reports.pastLimit, 1);
    EXPECT_FALSE(reports.end.has_value());

    openGate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.end.has_value(); }, 20000));
    EXPECT_EQ(reports.end->exitCode, 4);
    EXPECT_EQ(reports.output.join(QString()), QStringLiteral("one\ntwo\n"));
}

// No event loop is run by the test, so everything seen afterwards was reported before
// finishLeftRunning() returned. The gate has to be open before the call: the first command has no
// limit and would otherwise never end.
TEST_F(StartedCommandTest, FinishLeftRunningWaitsAndReportsFromWithin)
{
    Reports second;
    shell.start(waitingCommand(), -1, reports.watch());
    shell.start(QStringLiteral("sleep 0.2; echo three; exit 5"), -1, second.watch());
    openGate();

    shell.finishLeftRunning();

    EXPECT_EQ(reports.output.join(QString()), QStringLiteral("one\ntwo\n"));
    ASSERT_TRUE(reports.end.has_value());
    EXPECT_EQ(reports.end->exitCode, 4);
    EXPECT_EQ(second.output.join(QString()), QStringLiteral("three\n"));
    ASSERT_TRUE(second.end.has_value());
    EXPECT_EQ(second.end->exitCode, 5);
    EXPECT_EQ(shell.runningCount(), 0);
}

TEST_F(StartedCommandTest, ShellThatCannotStartSaysWhyFromTheEventLoop)
{
    platform::ProcessShellRunner missing(QStringLiteral("/nonexistent/bin/sh"));
    missing.start(QStringLiteral("true"), generousLimitMs, reports.watch());
    // Even a start that fails at once is not reported from inside start(); the caller gets it
    // later, like any other end.
    EXPECT_TRUE(reports.nothing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.end.has_value(); }, 20000));
    EXPECT_FALSE(reports.end->started);
    EXPECT_FALSE(reports.end->error.isEmpty());
    EXPECT_EQ(missing.runningCount(), 0);
    QTest::qWait(100);
    EXPECT_EQ(reports.pastLimit, 0);
}

// The inner block destroys the runner while its command still sleeps. The marker is written after
// that sleep, so finding it directly behind the block shows that the destructor waited. Reports
// lives outside the block, as it is looked at after the runner is gone.
TEST(ProcessShellRunnerStartTest, DestroyingTheRunnerWaitsInsteadOfKilling)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("marker"));
    Reports reports;
    {
        platform::ProcessShellRunner shell;
        shell.start(QStringLiteral("sleep 0.5; echo written > '%1'").arg(marker), 0, reports.watch());
    }
    EXPECT_TRUE(QFile::exists(marker));
    QTest::qWait(50);
    EXPECT_TRUE(reports.nothing()) << "nobody is left to report to";
}

TEST(ProcessShellRunnerTest, NegativeLimitMeansNone)
{
    platform::ProcessShellRunner shell;
    const platform::ShellResult r = shell.capture(QStringLiteral("sleep 0.2; echo late"), -1);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.output, QStringLiteral("late\n"));
    EXPECT_EQ(r.exitCode, 0);
}

} // namespace
