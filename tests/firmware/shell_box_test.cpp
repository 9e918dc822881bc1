#include "FirmwareRig.h"

#include "firmware/FirmwareCommand.h"
#include "firmware/FirmwareTexts.h"
#include "firmware/OutputTail.h"
#include "kit/TabPanel.h"
#include "script/PlayRig.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

namespace {

using testsupport::FirmwareTest;

using ShellBox = FirmwareTest;

const QString returnKey = QString(QChar(13));
const QString tabKey = QString(QChar(9));

QString endLine(int exitCode)
{
    return QStringLiteral("The command ended with exit status %1: %2.\n")
        .arg(exitCode)
        .arg(exitCode == 0 ? QStringLiteral("success") : QStringLiteral("failure"));
}

TEST_F(ShellBox, ReturnAndTabRunTheBoxAndShowAllItWrote)
{
    useRealShell();
    for (const QString& key : {returnKey, tabKey}) {
        output().setText(u("typed by the user"));
        box().setText(u("echo hi"));
        EXPECT_FALSE(box().typeKey(key));
        runner.finishLeftRunning();
        EXPECT_EQ(output().text(), u("hi\n") + endLine(0));
        EXPECT_EQ(box().text(), u("echo hi")) << "the box keeps its command";
    }
    box().setText(u("echo oops >&2; exit 3"));
    box().typeKey(returnKey);
    runner.finishLeftRunning();
    EXPECT_EQ(output().text(), u("oops\n") + endLine(3));

    box().setText(QString());
    box().typeKey(returnKey);
    runner.finishLeftRunning();
    EXPECT_EQ(output().text(), endLine(0));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ShellBox, OtherKeysAreTypedAndRunNothing)
{
    box().setText(u("ls"));
    output().setText(u("before"));
    EXPECT_FALSE(box().typeKey(u("a")));
    EXPECT_EQ(box().text(), u("lsa"));
    EXPECT_EQ(output().text(), u("before"));
    EXPECT_TRUE(rig.fakes.shell.commands().isEmpty());

    box().typeKey(returnKey);
    EXPECT_EQ(rig.fakes.shell.startedCommands(), QStringList{u("lsa")});
    EXPECT_EQ(rig.fakes.shell.startLimits(), QList<int>{-1}) << "a typed command runs to its end";
    EXPECT_TRUE(rig.fakes.shell.capturedCommands().isEmpty());
}

// The window answers while the box's command runs: its output shows as it comes, then its end.
TEST_F(ShellBox, TheWindowAnswersWhileTheCommandRuns)
{
    auto& shell = rig.fakes.shell;
    auto& tabs = get<kit::TabPanel>("TabPanel1");
    tabs.setValue(10);
    output().setText(u("before"));

    rig.enter("TextField219", u("for i in 1 2 3 4 5 6; do echo tick $i; sleep 1; done"));

    ASSERT_EQ(shell.runningCount(), 1);
    EXPECT_TRUE(running());
    EXPECT_EQ(output().text(), QString()) << "the command's output replaces the box";
    shell.writeOutput(u("tick 1\n"));
    QMetaObject::invokeMethod(
        qApp, [&tabs] { tabs.setValue(0); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs.value(), 0) << "a tab click is taken while the command runs";
    shell.passLimit();
    shell.writeOutput(u("tick 2\n"));
    shell.endRunning(testsupport::RecordingShell::exited(0));

    EXPECT_EQ(output().text(), u("tick 1\ntick 2\n") + endLine(0)) << "no limit notice for a typed command";
    EXPECT_FALSE(running());
    EXPECT_TRUE(messages().isEmpty());
}

// However much a command prints, the box keeps a bounded tail of whole lines, its end line, and a
// note at the top that the start went.
TEST_F(ShellBox, TheOutputBoxKeepsTheEndOfALongOutput)
{
    using firmware::OutputTail;
    auto& shell = rig.fakes.shell;
    const QString notice = firmware::FirmwareTexts::droppedStartNotice() + QLatin1Char('\n');
    rig.enter("TextField219", u("yes"));
    const QString line = QStringLiteral("%1 ") + QString(56, QLatin1Char('y')) + QLatin1Char('\n');
    QString written;
    int lines = 0;
    while (written.size() < 2.5 * OutputTail::KeptChars) {
        QString piece;
        for (int i = 0; i < 1000; ++i)
            piece += line.arg(lines++, 7, 10, QLatin1Char('0'));
        written += piece;
        shell.writeOutput(piece);
        ASSERT_LE(output().length(), OutputTail::KeptChars + OutputTail::StepChars + notice.size());
    }
    shell.endRunning(testsupport::RecordingShell::exited(0));

    const QString shown = output().text();
    ASSERT_TRUE(shown.startsWith(notice));
    EXPECT_EQ(shown.count(notice), 1) << "one note, however often the start went";
    EXPECT_TRUE(shown.endsWith(line.arg(lines - 1, 7, 10, QLatin1Char('0')) + endLine(0)));
    const QString tail = shown.mid(notice.size()).chopped(endLine(0).size());
    EXPECT_TRUE(written.endsWith(tail)) << "the last lines, as they came";
    EXPECT_EQ(tail.size() % line.arg(0, 7).size(), 0) << "whole lines";
    EXPECT_GE(tail.size(), OutputTail::KeptChars - OutputTail::StepChars);
    EXPECT_LE(tail.size(), OutputTail::KeptChars + OutputTail::StepChars);

    // Output that fits is shown whole, with no note.
    rig.enter("TextField219", u("echo short"));
    shell.writeOutput(u("short\n"));
    shell.endRunning(testsupport::RecordingShell::exited(0));
    EXPECT_EQ(output().text(), u("short\n") + endLine(0));
}

// The same with the real shell: Return comes back at once, and the end comes through the event loop.
TEST_F(ShellBox, RealCommandRunsOnAfterReturn)
{
    useRealShell();
    const QString go = logDir.filePath(u("go"));
    box().setText(u("echo waiting; while [ ! -e '") + go + u("' ]; do sleep 0.05; done; echo went; exit 4"));
    box().typeKey(returnKey);
    EXPECT_TRUE(running()) << "Return has come back while the command waits";

    ASSERT_TRUE(QTest::qWaitFor([this] { return output().text().contains(u("waiting")); }, 20000));
    ASSERT_TRUE(QFile(go).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !running(); }, 20000));

    EXPECT_EQ(output().text(), u("waiting\nwent\n") + endLine(4));
}

TEST_F(ShellBox, ReturnAfterAnUpdateRunsTheCommandFile)
{
    useRealShell();
    makeProgramFolder(u("my tool"), runsProgrammer());
    update();
    ASSERT_TRUE(safeMode());

    box().typeKey(returnKey);
    runner.finishLeftRunning();

    EXPECT_EQ(output().text(), u("flashed by the command file\n") + endLine(0));
}

// The box's command may be the programmer's command file; whatever it is, while it ran it would
// hold the line, and the play's next request would be refused.
TEST(ShellBoxDuringAPlay, ReturnAndTabAreRefusedAndThePlayGoesOn)
{
    const QString exec = QStringLiteral("Execute_IREG_ACCSESS");
    const QString regPush = QStringLiteral("REG_panel_and_Push_1");
    const QString command = QStringLiteral("sleep 3; echo done");
    const QString refusal = QStringLiteral(
        "スクリプトを実行中のため、コマンドを実行出来ません。スクリプトを停止してから再度実行して下さい。\n");
    for (const QString& key : {returnKey, tabKey}) {
        const char* keyName = key == returnKey ? "Return" : "Tab";
        testsupport::PlayRig r;
        r.open();
        r.selectForWrite(0x02, QStringLiteral("5A"));
        r.addRow(exec, regPush);
        r.addRow(exec, regPush);
        r.frame();
        r.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
        r.fakes.shell.clear();
        r.click(script::play::PlayControls::PlayAll);
        ASSERT_EQ(r.m().SET_PON, 1) << keyName;

        auto& output = r.get<kit::TextArea>("TextArea2");
        output.setText(QStringLiteral("what the last command printed\n"));
        EXPECT_FALSE(r.enter("TextField219", command, key)) << keyName;

        // Said in the output box, below what was there, and in no message box.
        EXPECT_EQ(output.text(), QStringLiteral("what the last command printed\n") + refusal) << keyName;
        EXPECT_TRUE(r.messages().isEmpty()) << keyName;
        EXPECT_TRUE(r.fakes.shell.startedCommands().isEmpty()) << keyName;
        EXPECT_FALSE(r.context().programmerRunning) << keyName;
        EXPECT_EQ(r.m().SET_PON, 1) << keyName << ": the play goes on";
        ASSERT_TRUE(r.settle()) << keyName;
        EXPECT_EQ(r.status(), QStringLiteral("Done all")) << keyName;
        EXPECT_EQ(r.fakes.board.writes().size(), 2) << keyName;

        // Once the play is over the same key runs the box.
        r.get<kit::TextField>("TextField219").typeKey(key);
        EXPECT_EQ(r.fakes.shell.startedCommands(), QStringList{command}) << keyName;
        r.fakes.shell.finishLeftRunning();
    }
}

// The command file shipped beside the template runs the programmer from the firmware folder with
// the page's common choice, "Atmel AVR ISP mkII" and an ATmega328p, until the user edits it.
TEST_F(ShellBox, TheShippedCommandFileRunsTheProgrammerForTheCommonChoice)
{
    const QString shipped = u(TINDRAL_SOURCE_DIR "/data/") + firmware::FirmwareCommand::commandFile();
    ASSERT_TRUE(QFileInfo(shipped).isFile());
    useRealShell();
    putProgrammerOnPath();
    const QString folder = makeProgramFolder(u("my tool"), runsProgrammer(), true, false);
    ASSERT_TRUE(QFile::copy(shipped, folder + u("/do_make_flash.bat")));
    update(1, 2);
    ASSERT_TRUE(safeMode());
    ASSERT_TRUE(QFile::remove(logPath()));

    box().typeKey(returnKey);
    runner.finishLeftRunning();

    const QString options = firmware::FirmwareCommand::completed(QString(), 1, 2);
    QStringList expected{folder + u("/AVR_firmware")};
    expected << options.split(QLatin1Char(' '), Qt::SkipEmptyParts) << u("done");
    EXPECT_EQ(programmerLog(), expected);
    EXPECT_TRUE(output().text().endsWith(endLine(0)));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ShellBox, HiddenButtonAsksWhereTheProgrammerIs)
{
    rig.fakes.shell.setResultFor(u("which"), testsupport::RecordingShell::result(u("/usr/bin/avrdude\n"), 1));
    output().setText(u("old"));
    get<kit::PushButton>("PushButton79").push();
    EXPECT_EQ(rig.fakes.shell.startedCommands(), QStringList{u("which is avrdude")});
    EXPECT_EQ(output().text(), QString()) << "emptied before the command runs";
    rig.fakes.shell.finishLeftRunning();
    EXPECT_EQ(output().text(), u("/usr/bin/avrdude\n") + endLine(1));
}

} // namespace
