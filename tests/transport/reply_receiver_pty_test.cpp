#include "app/Application.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "platform/QtSerialLink.h"
#include "support/FakeServices.h"
#include "support/PtyBoard.h"

#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The whole program on the real serial link, talking to the simulated board through a
// pseudo-terminal; the other services are fakes.
class ReceiverPtyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isValid()) << pty.errorString().toStdString();
        services = fakes.services();
        services.serial = &link;
        application = std::make_unique<app::Application>(services);
        application->setManualTimers(true);
        application->open();
        ASSERT_TRUE(link.openByName(pty.slavePath())) << link.lastError();
        get<kit::RadioButton>("RadioButton11").setValue(true, kit::Fire::Never);
    }

    template <class T> T& get(const char* name) { return application->form().get<T>(QLatin1String(name)); }
    // A generous limit for the bytes to cross the terminal and back; only a broken link gets near it.
    bool labelShows(const char* name, const char* text)
    {
        return QTest::qWaitFor([&] { return get<kit::Label>(name).text() == QLatin1String(text); }, 5000);
    }

    // The board outlives the link that has its terminal open, the link the program using it.
    testsupport::PtyBoard pty;
    testsupport::FakeServices fakes;
    platform::QtSerialLink link;
    platform::Services services;
    std::unique_ptr<app::Application> application;
};

TEST_F(ReceiverPtyTest, VersionProbeAnsweredWith21ShowsTheVersion)
{
    pty.board().setVersion(0x21);
    // As Connect leaves it: the first firing sends the probe.
    auto& timer = get<kit::Timer>("Timer1");
    timer.setMode(1);
    timer.start();
    timer.fire();
    ASSERT_TRUE(labelShows("Label10", "2.1")) << get<kit::Label>("Label10").text().toStdString();
    EXPECT_EQ(get<kit::Label>("Label10").textColor(), 0x0000FFu);
    EXPECT_EQ(pty.board().frames(), QList<QByteArray>{QByteArray::fromHex("31F0FF1D")});
    EXPECT_EQ(get<kit::TextField>("TextField2").text(), QStringLiteral("213E"));
    EXPECT_EQ(get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was success !!"));
    EXPECT_FALSE(get<kit::Timer>("Timer1").isRunning());
    EXPECT_EQ(application->context().m.Executing_Command, 0);
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(ReceiverPtyTest, WriteAnsweredFFIsASuccess)
{
    get<kit::TextField>("TextField1").setText(QStringLiteral("30F005AA"));
    get<kit::PushButton>("PushButton1").push();
    ASSERT_TRUE(labelShows("Label6", "Write transaction was success !!"))
        << get<kit::Label>("Label6").text().toStdString();
    EXPECT_EQ(get<kit::Label>("Label6").textColor(), 0x0000FFu);
    const QList<testsupport::SimBoard::RegisterWrite> written = {{0x05, 0xAA}};
    EXPECT_EQ(pty.board().writes(), written);
    EXPECT_EQ(get<kit::Label>("Label45").text(), QStringLiteral("F"));
    EXPECT_EQ(get<kit::Label>("Label44").text(), QStringLiteral("0"));
    EXPECT_TRUE(get<kit::PushButton>("PushButton1").enabled());
}

TEST_F(ReceiverPtyTest, ReadReplyInOneByteChunksIsReassembled)
{
    pty.board().setRegister(0x01, 0x13);
    pty.board().setRegister(0x02, 0xA5);
    pty.board().injectOnce(testsupport::SimBoard::Fault::chunked(1));
    get<kit::TextField>("TextField1").setText(QStringLiteral("31F10102"));
    get<kit::PushButton>("PushButton1").push();
    ASSERT_TRUE(labelShows("Label6", "Read transaction was success !!"))
        << get<kit::Label>("Label6").text().toStdString();
    EXPECT_EQ(get<kit::TextField>("TextField3").text(), QStringLiteral("19 165 "));
    EXPECT_EQ(application->context().m.r_read_buffer_val[1], 0xA5);
}

} // namespace
