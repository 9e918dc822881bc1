#include "support/WindowRig.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

// During a play the window draws on a timer; when the play ends it draws as usual again, even
// if nothing tells it so but the end of the play itself.
TEST(RepaintHold, ReleasesItselfWhenTheWorkEnds)
{
    testsupport::WindowRig rig;
    rig.build();
    rig.window->show();
    QWidget* canvas = rig.window->centralWidget();
    bool busy = true;
    rig.window->holdRepaintsWhile([&busy] { return busy; });
    EXPECT_TRUE(rig.window->repaintsHeld());
    EXPECT_FALSE(canvas->updatesEnabled());

    QElapsedTimer deadline;
    deadline.start();
    while (deadline.elapsed() < 3 * ui::MainWindow::RepaintIntervalMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(rig.window->repaintsHeld()) << "still busy: still held";
    EXPECT_FALSE(canvas->updatesEnabled());

    busy = false;
    deadline.restart();
    while (rig.window->repaintsHeld() && deadline.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(rig.window->repaintsHeld());
    EXPECT_TRUE(canvas->updatesEnabled());
}
