#include "app/Application.h"
#include "kit/Label.h"
#include "kit/SerialPort.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "platform/QtSerialLink.h"
#include "support/FakeServices.h"
#include "support/PtyBoard.h"
#include "transport/PacketLog.h"
#include "transport/ReplyJudge.h"
#include "transport/VersionProbe.h"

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
    // As Connect leaves it: the timer's firing a second later sends the probe.
    transport::VersionProbe::arm(application->context());
    auto& timer = get<kit::Timer>("Timer1");
    ASSERT_TRUE(timer.isRunning());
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

// The port does not report data again while its report is being handled, as it is while the
// receiver's message waits for the user: what came meanwhile is read as soon as the message closes.
TEST_F(ReceiverPtyTest, BytesSentWhileTheReceiversMessageIsOpenAreReadWhenItCloses)
{
    pty.board().injectAlways(testsupport::SimBoard::Fault::wrongByte(0x00));
    QString logWhenClosed;
    fakes.dialogs.setOnMessage([&](const QString&) {
        pty.sendToHost(QByteArray::fromHex("0A0B0C"));
        QTest::qWait(200);
    });
    get<kit::TextField>("TextField1").setText(QStringLiteral("30F005AA"));
    get<kit::PushButton>("PushButton1").push();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fakes.dialogs.messages().isEmpty(); }, 5000));
    // Nothing else is sent that could make the port report again.
    EXPECT_TRUE(get<kit::TextField>("TextField41").text().endsWith(QStringLiteral("00 0A0B0C ")))
        << get<kit::TextField>("TextField41").text().toStdString();
    EXPECT_EQ(link.bytesAvailable(), 0);
}

// A board that talks without pause keeps the program's memory bounded: in the port while the
// receiver's message waits for the user, and in the receiver while a read waits for its reply.
TEST_F(ReceiverPtyTest, ABabblingBoardKeepsTheMemoryBounded)
{
    const QByteArray babble(8 * platform::QtSerialLink::ReadBufferBytes, char(0x55));
    pty.board().injectAlways(testsupport::SimBoard::Fault::wrongByte(0x00));
    qint64 mostWaiting = 0;
    fakes.dialogs.setOnMessage([&](const QString&) {
        pty.sendToHost(babble);
        // Long enough for the whole babble to have come, were the port to keep it.
        QTest::qWait(300);
        mostWaiting = link.bytesAvailable();
    });
    get<kit::TextField>("TextField1").setText(QStringLiteral("30F005AA"));
    get<kit::PushButton>("PushButton1").push();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fakes.dialogs.messages().isEmpty(); }, 5000));
    EXPECT_GT(mostWaiting, 0);
    EXPECT_LE(mostWaiting, platform::QtSerialLink::ReadBufferBytes);

    // The rest of the babble, while a read waits.
    fakes.dialogs.setOnMessage({});
    pty.board().injectAlways(testsupport::SimBoard::Fault::noAnswer());
    get<kit::TextField>("TextField1").setText(QStringLiteral("31F1031F"));
    get<kit::PushButton>("PushButton1").push();
    const auto& m = application->context().m;
    qsizetype mostKept = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            mostKept = qMax(mostKept, m.conv_rcv_hex_stream.size());
            return !pty.hasPending() && link.bytesAvailable() == 0;
        },
        20000));
    EXPECT_EQ(m.Executing_Command, 1) << "the read still waits";
    EXPECT_LE(mostKept, transport::ReplyJudge::LongestReplyLength);
    EXPECT_EQ(m.one_block_string_count, m.conv_rcv_hex_stream.size());
    EXPECT_LE(get<kit::TextField>("TextField41").text().size(), transport::PacketLog::Limit);
}

} // namespace
