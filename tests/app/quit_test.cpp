// Leaving the program while the board is at work.
#include "app/Application.h"
#include "kit/Timer.h"
#include "mcu/SelectLines.h"
#include "script/PlayRig.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Exec = QStringLiteral("Execute_IREG_ACCSESS");
const QString RegPush = QStringLiteral("REG_panel_and_Push_1");

// What the board and the program were doing while the closing message was up.
struct AtMessage
{
    QString text;
    bool portOpen = true;
    QStringList shellCommands;
    qsizetype writesAtOpen = -1;
    qsizetype writesAtDismiss = -1;
    bool timerRunning = true;
    bool stepTimerRunning = true;
    bool resumePending = true;
};

} // namespace

// The message's own event loop must not keep the play going behind it: once the close has begun
// nothing reaches the board, and the message comes only once the port is closed and the select
// lines are released.
TEST(Quit, DuringAPlayNothingIsSentOnceTheCloseBeginsAndTheMessageFollowsTheRelease)
{
    testsupport::PlayRig rig;
    rig.open();
    rig.selectForWrite(0x02, QStringLiteral("5A"));
    for (int i = 0; i < 10; ++i)
        rig.addRow(Exec, RegPush);
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1000"));
    rig.click(script::play::PlayControls::PlayAll);
    const auto& board = rig.fakes.board;
    ASSERT_TRUE(QTest::qWaitFor([&board] { return board.writes().size() >= 50; }, 10000));
    ASSERT_EQ(rig.m().SET_PON, 1) << "still playing when the user quits";
    rig.fakes.shell.clear();

    AtMessage at;
    rig.fakes.dialogs.setOnMessage([&](const QString& text) {
        at.text = text;
        at.portOpen = rig.fakes.serial.isOpen();
        at.shellCommands = rig.fakes.shell.commands();
        at.writesAtOpen = board.writes().size();
        // The user reads the message: its event loop runs meanwhile.
        QTest::qWait(300);
        at.writesAtDismiss = board.writes().size();
        at.timerRunning = rig.get<kit::Timer>("Timer1").isRunning();
        at.stepTimerRunning = rig.get<kit::Timer>("Timer2").isRunning();
        at.resumePending = rig.context().play.resumePending();
    });
    const qsizetype writesAtClose = board.writes().size();

    rig.application->close();

    EXPECT_EQ(at.text, app::Application::releasedMessage());
    EXPECT_FALSE(at.portOpen) << "the port is closed before the message says so";
    EXPECT_EQ(at.shellCommands,
              (QStringList{mcu::SelectLines::closeLevelLine(), mcu::SelectLines::pinsToInput()}))
        << "the lines are released before the message, high first";
    EXPECT_EQ(at.writesAtOpen, writesAtClose);
    EXPECT_EQ(at.writesAtDismiss, writesAtClose) << "nothing is written behind the message";
    EXPECT_FALSE(at.timerRunning);
    EXPECT_FALSE(at.stepTimerRunning);
    EXPECT_FALSE(at.resumePending);
}
