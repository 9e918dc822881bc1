#include "app/Application.h"
#include "kit/PopupMenu.h"
#include "kit/RadioButton.h"
#include "kit/Timer.h"
#include "platform/QtSerialLink.h"
#include "support/FakeServices.h"
#include "support/PtyBoard.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// The real serial link, enumerating just the pseudo-terminal of the simulated board.
class PtyPortLink : public platform::QtSerialLink
{
public:
    explicit PtyPortLink(QString path) : path_(std::move(path)) {}
    int portCount() override { return 1; }
    QString portName(int) override { return path_; }
    bool open(int) override { return openByName(path_); }

private:
    QString path_;
};

} // namespace

TEST(PtyConnect, StandAloneConnectProbesTheBoard)
{
    testsupport::PtyBoard pty;
    ASSERT_TRUE(pty.isValid()) << pty.errorString().toStdString();
    testsupport::FakeServices fakes;
    PtyPortLink link(pty.slavePath());
    platform::Services services = fakes.services();
    services.serial = &link;

    app::Application application(services);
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
    ASSERT_EQ(pty.board().frames().size(), 1);
    EXPECT_EQ(pty.board().frames().first().toHex().toUpper(), QByteArray("31F0FF1D"));
}
