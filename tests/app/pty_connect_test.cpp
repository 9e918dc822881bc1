/*
 * Runs the program's connect, probe and play paths over a pseudo-terminal, with a simulated board
 * on the far end in place of the fake serial link the other rigs use. A test makes the PtyBoard
 * first, builds a PtyPortLink on its slave path, and hands that link over before the window opens.
 * Choosing entry 0 of "PopupMenu1" opens the port, and firing "Timer1" sends the version probe.
 * Bytes cross a real descriptor, so a test has to run the event loop until the board's frame list
 * shows what arrived.
 */
#include "app/Application.h"
#include "kit/PopupMenu.h"
#include "kit/RadioButton.h"
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "support/AppRig.h"
#include "support/FakeServices.h"
#include "support/PtyBoard.h"
#include "support/PtyPortLink.h"
#include "transport/TransportTexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

TEST(PtyConnect, StandAloneConnectProbesTheBoard)
{
    // Declaration order matters: locals are destroyed in reverse, so the application goes before
    // the link it holds a pointer to, and the link before its terminal.
    testsupport::PtyBoard pty;
    ASSERT_TRUE(pty.isValid()) << pty.errorString().toStdString();
    testsupport::FakeServices fakes;
    testsupport::PtyPortLink link(pty.slavePath());
    platform::Services services = fakes.services();
    // Only the serial service is replaced; the others stay fakes. It must happen before the
    // application is built from these services.
    services.serial = &link;

    app::Application application(services);
    // With manual timers the probe waits for the explicit fire() below instead of falling due by
    // itself.
    application.setManualTimers(true);
    application.open();
    auto& form = application.form();
    form.get<kit::RadioButton>(QStringLiteral("RadioButton11")).setValue(true, kit::Fire::Never);
    auto& ports = form.get<kit::PopupMenu>(QStringLiteral("PopupMenu1"));
    ports.setEnabled(true);
    ports.setListIndex(0);
    ASSERT_TRUE(link.isOpen());
    form.get<kit::Timer>(QStringLiteral("Timer1")).fire();

    QElapsedTimer deadline;
    deadline.start();
    while (pty.board().frames().isEmpty() && deadline.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Exactly one frame, and a fatal check, so that first() below never runs on an empty list.
    ASSERT_EQ(pty.board().frames().size(), 1);
    EXPECT_EQ(pty.board().frames().first().toHex().toUpper(), QByteArray("31F0FF1D"));
}

// The real link against a terminal that refuses opens for a while, as a device does that is back
// but not working yet.
TEST(PtyConnect, AFailedOpenSaysWhyAndTheSameChoiceThenConnects)
{
    testsupport::PtyBoard pty;
    ASSERT_TRUE(pty.isValid()) << pty.errorString().toStdString();
    ASSERT_TRUE(pty.refuseOpens(true));
    testsupport::PtyPortLink link(pty.slavePath());
    testsupport::AppRig rig;
    rig.useSerial(link);
    rig.open();
    rig.get<kit::RadioButton>("RadioButton11").setValue(true, kit::Fire::Never);
    auto& ports = rig.get<kit::PopupMenu>("PopupMenu1");
    ports.setEnabled(true);

    ports.setListIndex(0);
    EXPECT_FALSE(link.isOpen());
    ASSERT_EQ(rig.fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(rig.fakes.dialogs.messages().first(),
              transport::TransportTexts::openFailedMessage(6, platform::SerialLink::OpenFault::Unresponsive,
                                                           pty.slavePath()));
    // The failed choice is taken back to -1, so picking entry 0 again is a new choice.
    EXPECT_EQ(ports.listIndex(), -1);

    ASSERT_TRUE(pty.refuseOpens(false));
    ports.setListIndex(0);
    ASSERT_TRUE(link.isOpen());
    rig.get<kit::Timer>("Timer1").fire();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pty.board().frames().isEmpty(); }, 5000));
    EXPECT_EQ(pty.board().frames().first().toHex().toUpper(), QByteArray("31F0FF1D"));
    // The messages were not cleared, so a count still at 1 means the second connect added none.
    EXPECT_EQ(rig.fakes.dialogs.messages().size(), 1);
}

TEST(PtyConnect, ABoardThatGoesAwayMidPlayIsReportedAtOnce)
{
    testsupport::PtyBoard pty;
    ASSERT_TRUE(pty.isValid()) << pty.errorString().toStdString();
    testsupport::PtyPortLink link(pty.slavePath());
    testsupport::PlayRig rig;
    rig.useSerial(link);
    rig.open();
    ASSERT_TRUE(link.isOpen());
    rig.selectForWrite(0x02, QStringLiteral("5A"));
    for (int i = 0; i < 3; ++i)
        rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("REG_panel_and_Push_1"));
    rig.frame();
    // The first register row is answered; the board goes away while the second waits for its reply.
    pty.board().injectOnce(testsupport::SimBoard::Fault{});
    // Faults are used up in order: the empty one lets row 1 be answered, this one leaves row 2
    // waiting.
    pty.board().injectOnce(testsupport::SimBoard::Fault::noAnswer());
    rig.click(script::play::PlayControls::PlayAll);
    // The second frame arriving shows row 1 was answered and row 2 is on the line, hence "#2" in
    // the status below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pty.board().frames().size() == 2; }, 5000));
    ASSERT_EQ(rig.m().SET_PON, 1);

    QElapsedTimer sinceLoss;
    sinceLoss.start();
    pty.hangUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.messages().isEmpty(); }, 3000));
    EXPECT_LT(sinceLoss.elapsed(), 3000);

    EXPECT_EQ(rig.messages(), QStringList{transport::TransportTexts::portLostMessage(pty.slavePath())});
    EXPECT_EQ(rig.status(), QStringLiteral("Line lost #2"));
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
    EXPECT_EQ(rig.get<kit::PopupMenu>("PopupMenu1").listIndex(), -1);
    // Idle afterwards: the closed port reports nothing more.
    QTest::qWait(200);
    EXPECT_EQ(rig.messages().size(), 1);
}
