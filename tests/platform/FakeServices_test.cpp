#include "support/FakeServices.h"

#include "platform/SerialLink.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using testsupport::FakeServices;
using testsupport::RecordingShell;

TEST(FakeServicesTest, ServicesPointAtTheFakesAndTheBoardIsOnTheLine)
{
    FakeServices fakes;
    const platform::Services s = fakes.services();
    EXPECT_EQ(s.serial, &fakes.serial);
    EXPECT_EQ(s.shell, &fakes.shell);
    EXPECT_EQ(s.dialogs, &fakes.dialogs);
    EXPECT_EQ(s.clock, &fakes.clock);
    EXPECT_EQ(s.folder, &fakes.folder);

    QByteArray got;
    s.serial->setDataAvailableHandler([&] { got += s.serial->readAll(); });
    ASSERT_TRUE(s.serial->open(0));
    s.serial->write(QByteArray::fromHex("31F0FF1D"));
    ASSERT_TRUE(fakes.serial.deliverPending());
    EXPECT_EQ(got, QByteArray::fromHex("202E"));
}

TEST(RecordingShellTest, RecordsEveryCommandInOrder)
{
    RecordingShell shell;
    shell.run(QStringLiteral("a"));
    shell.capture(QStringLiteral("b"), 100);
    shell.run(QStringLiteral("c"));
    EXPECT_EQ(shell.commands(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(shell.runCommands(), (QStringList{"a", "c"}));
    EXPECT_EQ(shell.capturedCommands(), QStringList{"b"});
    EXPECT_EQ(shell.captureTimeouts(), QList<int>{100});
}

TEST(RecordingShellTest, CannedResultsQueueThenRuleThenDefault)
{
    RecordingShell shell;
    shell.setResultFor(QStringLiteral("ls"), RecordingShell::result(QStringLiteral("a.txt\n")));
    shell.queueResult(RecordingShell::result(QStringLiteral("first"), 4));
    platform::ShellResult broken;
    broken.started = false;
    shell.setDefaultResult(broken);

    const platform::ShellResult queued = shell.capture(QStringLiteral("ls /tmp"), 10);
    EXPECT_EQ(queued.output, QStringLiteral("first"));
    EXPECT_EQ(queued.exitCode, 4);
    EXPECT_TRUE(queued.started);

    EXPECT_EQ(shell.capture(QStringLiteral("ls /tmp"), 10).output, QStringLiteral("a.txt\n"));
    EXPECT_FALSE(shell.capture(QStringLiteral("pwd"), 10).started);
}

TEST(RecordingDialogsTest, ChoosersAnswerFromTheirQueuesThenCancel)
{
    FakeServices fakes;
    fakes.dialogs.queueOpenPath(QStringLiteral("/x/in.txt"));
    fakes.dialogs.queueSavePath(QString());
    fakes.dialogs.queueSavePath(QStringLiteral("/x/out.txt"));

    EXPECT_EQ(fakes.dialogs.openFile(QStringLiteral("Open script"), QStringLiteral("*.txt")),
              QStringLiteral("/x/in.txt"));
    EXPECT_TRUE(fakes.dialogs.openFile(QStringLiteral("Open again"), QString()).isEmpty());
    EXPECT_TRUE(fakes.dialogs.saveFile(QStringLiteral("Save"), QStringLiteral("a.txt")).isEmpty());
    EXPECT_EQ(fakes.dialogs.saveFile(QStringLiteral("Save"), QStringLiteral("b.txt")),
              QStringLiteral("/x/out.txt"));

    EXPECT_EQ(fakes.dialogs.openTitles(), (QStringList{"Open script", "Open again"}));
    EXPECT_EQ(fakes.dialogs.saveSuggestions(), (QStringList{"a.txt", "b.txt"}));

    QStringList seen;
    fakes.dialogs.setOnMessage([&](const QString& text) { seen.append(text); });
    fakes.dialogs.message(QStringLiteral("one\rtwo"));
    EXPECT_EQ(fakes.dialogs.messages(), QStringList{"one\rtwo"});
    EXPECT_EQ(seen, fakes.dialogs.messages());
}

TEST(ManualClockTest, MovesOnlyWhenTold)
{
    testsupport::ManualClock clock;
    EXPECT_EQ(clock.ticks(), 0);
    clock.advance(30);
    clock.advance(31);
    EXPECT_EQ(clock.ticks(), 61);
    clock.set(5);
    EXPECT_EQ(clock.ticks(), 5);
}

TEST(TempProgramFolderTest, WritesFilesBelowItsPath)
{
    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString written = folder.writeFile(QStringLiteral("scripts/run.txt"), "abc\r");
    EXPECT_EQ(written, folder.path() + QStringLiteral("/scripts/run.txt"));
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_TRUE(folder.exists(QStringLiteral("scripts/run.txt")));
    EXPECT_EQ(folder.readFile(QStringLiteral("scripts/run.txt")), QByteArray("abc\r"));
    EXPECT_FALSE(folder.exists(QStringLiteral("missing.txt")));
}

TEST(TempProgramFolderTest, RemovedWithTheFolderObject)
{
    QString path;
    {
        testsupport::TempProgramFolder folder;
        path = folder.writeFile(QStringLiteral("a.txt"), "x");
        ASSERT_FALSE(path.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
