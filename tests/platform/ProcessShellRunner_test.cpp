#include "platform/ProcessShellRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

constexpr int generousLimitMs = 20000;

struct CaptureCase
{
    const char* name;
    const char* command;
    const char* output;
    int exitCode;
};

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
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.mid(close + 2, 1) == "Z";
}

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

    const platform::ShellResult r =
        shell.capture(QStringLiteral("echo started; echo $$ > '%1'; sleep 30 & echo $! > '%2'; wait")
                          .arg(shellPid, childPid),
                      500);

    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.output, QStringLiteral("started\n"));
    const qint64 shellId = pidFrom(shellPid);
    const qint64 sleepId = pidFrom(childPid);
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
    EXPECT_EQ(r.exitCode, -1);
}

TEST(ProcessShellRunnerTest, RunWaitsForTheCommandToFinish)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("marker"));
    platform::ProcessShellRunner shell;

    shell.run(QStringLiteral("sleep 0.3; echo done > '%1'").arg(marker));

    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("done\n"));
}

TEST(ProcessShellRunnerTest, RunnerWithoutAShellReturnsAtOnce)
{
    platform::ProcessShellRunner shell(QStringLiteral("/nonexistent/bin/sh"));
    shell.run(QStringLiteral("true"));
    const platform::ShellResult r = shell.capture(QStringLiteral("true"), -1);
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, -1);
}

TEST(ProcessShellRunnerLeavingTest, CommandEndingWithinTheLimitGivesEverything)
{
    platform::ProcessShellRunner shell;
    int calls = 0;
    const platform::ShellResult r =
        shell.captureLeavingRunning(QStringLiteral("echo out; echo err >&2; cat; exit 4"), generousLimitMs,
                                    [&calls](const platform::ShellResult&) { ++calls; });
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.output, QStringLiteral("out\nerr\n"));
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(shell.leftRunningCount(), 0);
    QTest::qWait(50);
    EXPECT_EQ(calls, 0);
}

// At the limit the command is left alone: it finishes its work, and its rest and exit code arrive
// through the event loop.
TEST(ProcessShellRunnerLeavingTest, AtTheLimitTheCommandRunsOnAndReportsItsEnd)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("marker"));
    platform::ProcessShellRunner shell;
    std::optional<platform::ShellResult> rest;

    const platform::ShellResult r = shell.captureLeavingRunning(
        QStringLiteral("echo before; sleep 1; echo after >&2; echo written > '%1'; exit 3").arg(marker), 200,
        [&rest](const platform::ShellResult& ended) { rest = ended; });

    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(shell.leftRunningCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rest.has_value(); }, 20000));
    EXPECT_TRUE(rest->output.endsWith(QStringLiteral("after\n")));
    EXPECT_EQ(r.output + rest->output, QStringLiteral("before\nafter\n")) << "nothing lost or doubled";
    EXPECT_EQ(rest->exitCode, 3);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(shell.leftRunningCount(), 0);
}

TEST(ProcessShellRunnerLeavingTest, FinishLeftRunningWaitsAndHandsOverTheRest)
{
    platform::ProcessShellRunner shell;
    QStringList rests;
    for (const char* command : {"sleep 0.5; echo one", "sleep 0.7; echo two"})
        shell.captureLeavingRunning(QString::fromLatin1(command), 0,
                                    [&rests](const platform::ShellResult& ended) { rests << ended.output; });
    ASSERT_EQ(shell.leftRunningCount(), 2);

    shell.finishLeftRunning();

    EXPECT_EQ(rests, (QStringList{QStringLiteral("one\n"), QStringLiteral("two\n")}));
    EXPECT_EQ(shell.leftRunningCount(), 0);
}

TEST(ProcessShellRunnerLeavingTest, DestroyingTheRunnerWaitsInsteadOfKilling)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("marker"));
    bool called = false;
    {
        platform::ProcessShellRunner shell;
        const platform::ShellResult r =
            shell.captureLeavingRunning(QStringLiteral("sleep 0.5; echo written > '%1'").arg(marker), 0,
                                        [&called](const platform::ShellResult&) { called = true; });
        ASSERT_TRUE(r.timedOut);
    }
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_FALSE(called) << "nobody is left to hand the rest to";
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
