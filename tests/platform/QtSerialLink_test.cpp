#include "platform/QtSerialLink.h"
#include "support/Frame.h"
#include "support/PtyBoard.h"

#include <QTest>

#include <memory>
#include <utility>

#include <gtest/gtest.h>

namespace {

using testsupport::PtyBoard;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A generous limit for bytes to cross the pseudo-terminal; only a broken link gets near it.
constexpr int arrivalLimitMs = 5000;

class QtSerialLinkPtyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(board.isValid()) << board.errorString().toStdString();
        ASSERT_TRUE(link.openByName(board.slavePath()))
            << "open " << board.slavePath().toStdString() << " failed with " << link.lastError();
        link.setDataAvailableHandler([this] { received += link.readAll(); });
    }

    // Waits for the host to have received at least n bytes, returns them all.
    QByteArray receive(int n)
    {
        // Too few bytes show in the comparison that follows.
        (void)QTest::qWaitFor([&] { return received.size() >= n; }, arrivalLimitMs);
        return std::exchange(received, {});
    }

    // The board lives longer than the link that has its terminal open.
    PtyBoard board;
    platform::QtSerialLink link;
    QByteArray received;
};

TEST_F(QtSerialLinkPtyTest, OpensWithBoardLineSettings)
{
    EXPECT_TRUE(link.isOpen());
    // The terminal has no DTR line; that refusal must not count as an error.
    EXPECT_EQ(link.lastError(), 0);
    EXPECT_TRUE(link.hardwareFlowControl());
    EXPECT_TRUE(board.hardwareFlowControl());
    EXPECT_FALSE(board.softwareFlowControl());
}

TEST_F(QtSerialLinkPtyTest, VersionReadComesBackThroughTheHandler)
{
    EXPECT_EQ(link.write(hex("31F0FF1D")), 4);
    EXPECT_TRUE(link.waitUntilSent(arrivalLimitMs));
    EXPECT_EQ(receive(2).toHex(' '), QByteArray("20 2e"));
    EXPECT_EQ(board.board().frames(), QList<QByteArray>{hex("31F0FF1D")});
}

TEST_F(QtSerialLinkPtyTest, FlowControlBytesSurviveTheRoundTrip)
{
    // 0x11 and 0x13 as addresses and as values, both directions: an XON/XOFF line would eat them.
    link.write(testsupport::frame(hex("3002111113133011")));
    EXPECT_EQ(receive(1), hex("FF"));
    const QList<testsupport::SimBoard::RegisterWrite> expected = {{0x11, 0x11}, {0x13, 0x13}, {0x30, 0x11}};
    EXPECT_EQ(board.board().writes(), expected);

    link.write(testsupport::frame(hex("3102111330")));
    EXPECT_EQ(receive(4).toHex(' '), testsupport::reply(hex("111311")).toHex(' '));
}

TEST_F(QtSerialLinkPtyTest, EveryByteValuePassesUnchangedBothWays)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);

    // To the board: eight character frames of 32 bytes each.
    for (int start = 0; start < 256; start += 32)
        link.write(testsupport::frame(QByteArray::fromHex("400F") + all.mid(start, 32)));
    EXPECT_EQ(receive(8), QByteArray(8, char(0xFF)));
    EXPECT_EQ(board.board().characters().toHex(' '), all.toHex(' '));

    // From the board.
    board.sendToHost(all);
    EXPECT_EQ(receive(256).toHex(' '), all.toHex(' '));
}

TEST_F(QtSerialLinkPtyTest, ReplySplitIntoChunksIsReassembled)
{
    board.board().setRegister(0x01, 0x13);
    board.board().injectOnce(testsupport::SimBoard::Fault::chunked(1));
    link.write(testsupport::frame(hex("3101FF01")));
    EXPECT_EQ(receive(3), testsupport::reply(hex("2013")));
}

TEST_F(QtSerialLinkPtyTest, WritesLargerThanTheTerminalTakesArriveWholeAndInOrder)
{
    // Each block is more than the terminal takes at once, so part of it waits in the link while
    // the next is written: that one must queue behind it, not overtake it on the device.
    QByteArray sent;
    for (char fill : {'a', 'b', 'c'}) {
        QByteArray block(100000, fill);
        block[0] = char(0xAA);
        EXPECT_EQ(link.write(block), block.size());
        sent += block;
    }
    // The board reads in this thread's event loop, so the rest goes out while the loop waits.
    (void)QTest::qWaitFor([&] { return board.received().size() >= sent.size(); }, arrivalLimitMs);
    EXPECT_EQ(board.received().size(), sent.size());
    EXPECT_TRUE(board.received() == sent);
}

TEST_F(QtSerialLinkPtyTest, ReopeningTheSameTerminalWorks)
{
    ASSERT_TRUE(link.openByName(board.slavePath()));
    link.write(hex("31F0FF1D"));
    EXPECT_EQ(receive(2), hex("202E"));
}

TEST_F(QtSerialLinkPtyTest, ClosedLinkRefusesToWrite)
{
    link.close();
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.write(hex("31F0FF1D")), -1);
    EXPECT_EQ(link.bytesAvailable(), 0);
    EXPECT_TRUE(link.readAll().isEmpty());
}

TEST(QtSerialLinkTest, MissingDeviceFailsWithACode)
{
    platform::QtSerialLink link;
    EXPECT_FALSE(link.openByName(QStringLiteral("/dev/no-such-tty-device")));
    EXPECT_FALSE(link.isOpen());
    EXPECT_NE(link.lastError(), 0);
}

TEST(QtSerialLinkTest, IndexOutsideTheEnumerationFailsWithACode)
{
    platform::QtSerialLink link;
    const int count = link.portCount();
    EXPECT_TRUE(link.portName(count).isEmpty());
    EXPECT_TRUE(link.portName(-1).isEmpty());
    EXPECT_FALSE(link.open(count));
    EXPECT_FALSE(link.isOpen());
    EXPECT_NE(link.lastError(), 0);
}

TEST(QtSerialLinkTest, VanishedDeviceClosesTheLink)
{
    auto board = std::make_unique<PtyBoard>();
    ASSERT_TRUE(board->isValid()) << board->errorString().toStdString();
    platform::QtSerialLink link;
    ASSERT_TRUE(link.openByName(board->slavePath()));
    int lost = 0;
    bool openWhenTold = true;
    link.setPortLostHandler([&] {
        ++lost;
        openWhenTold = link.isOpen();
    });

    // Like pulling the adapter: the far end of the terminal goes away under the open port.
    board.reset();

    EXPECT_TRUE(QTest::qWaitFor([&] { return lost > 0; }, arrivalLimitMs));
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(openWhenTold) << "the port is closed before the loss is told";
    EXPECT_NE(link.lastError(), 0);
    EXPECT_EQ(link.write(hex("31F0FF1D")), -1);
    // Told once; the closed port raises nothing more.
    QTest::qWait(100);
    EXPECT_EQ(lost, 1);
}

TEST(QtSerialLinkTest, AFailedOpenSaysWhy)
{
    using Fault = platform::SerialLink::OpenFault;
    PtyBoard board;
    ASSERT_TRUE(board.isValid()) << board.errorString().toStdString();
    platform::QtSerialLink holder;
    ASSERT_TRUE(holder.openByName(board.slavePath()));
    EXPECT_EQ(holder.openFault(), Fault::None);
    PtyBoard failing;
    ASSERT_TRUE(failing.refuseOpens(true));

    const std::pair<QString, Fault> cases[] = {
        {QStringLiteral("/dev/no-such-tty-device"), Fault::NotFound},
        {board.slavePath(), Fault::Busy},           // held open by the other link
        {failing.slavePath(), Fault::Unresponsive}, // there, but the open fails with an I/O error
    };
    for (const auto& [path, fault] : cases) {
        platform::QtSerialLink link;
        EXPECT_FALSE(link.openByName(path)) << path.toStdString();
        EXPECT_NE(link.lastError(), 0) << path.toStdString();
        EXPECT_EQ(link.openFault(), fault) << path.toStdString();
    }
}

TEST(QtSerialLinkTest, SuccessfulOpenClearsTheEarlierError)
{
    PtyBoard board;
    ASSERT_TRUE(board.isValid()) << board.errorString().toStdString();
    platform::QtSerialLink link;
    ASSERT_FALSE(link.openByName(QStringLiteral("/dev/no-such-tty-device")));
    ASSERT_TRUE(link.openByName(board.slavePath()));
    EXPECT_EQ(link.lastError(), 0);
}

} // namespace
