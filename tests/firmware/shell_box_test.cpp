#include "FirmwareRig.h"

namespace {

using testsupport::FirmwareTest;

using ShellBox = FirmwareTest;

const QString returnKey = QString(QChar(13));
const QString tabKey = QString(QChar(9));

TEST_F(ShellBox, ReturnAndTabRunTheBoxAndShowAllItWrote)
{
    useRealShell();
    for (const QString& key : {returnKey, tabKey}) {
        output().setText(u("typed by the user"));
        box().setText(u("echo hi"));
        EXPECT_FALSE(box().typeKey(key));
        EXPECT_EQ(output().text(), u("hi\n"));
        EXPECT_EQ(box().text(), u("echo hi")) << "the box keeps its command";
    }
    box().setText(u("echo oops >&2"));
    box().typeKey(returnKey);
    EXPECT_EQ(output().text(), u("oops\n"));

    box().setText(QString());
    box().typeKey(returnKey);
    EXPECT_EQ(output().text(), QString());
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
    EXPECT_EQ(rig.fakes.shell.capturedCommands(), QStringList{u("lsa")});
    EXPECT_EQ(rig.fakes.shell.captureTimeouts(), QList<int>{-1})
        << "a typed command is waited for to its end";
}

TEST_F(ShellBox, ReturnAfterAnUpdateRunsTheCommandFile)
{
    useRealShell();
    makeProgramFolder(u("my tool"), runsProgrammer());
    update();
    ASSERT_TRUE(safeMode());

    box().typeKey(returnKey);

    EXPECT_EQ(output().text(), u("flashed by the command file\n"));
}

TEST_F(ShellBox, HiddenButtonAsksWhereTheProgrammerIs)
{
    rig.fakes.shell.setResultFor(u("which"), testsupport::RecordingShell::result(u("/usr/bin/avrdude\n"), 1));
    output().setText(u("old"));
    get<kit::PushButton>("PushButton79").push();
    EXPECT_EQ(rig.fakes.shell.capturedCommands(), QStringList{u("which is avrdude")});
    EXPECT_EQ(output().text(), u("/usr/bin/avrdude\n"));
}

} // namespace
