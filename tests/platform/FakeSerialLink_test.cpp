#include "support/FakeSerialLink.h"
#include "support/Frame.h"
#include "support/SimBoard.h"

#include <QCoreApplication>

#include <algorithm>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using testsupport::FakeSerialLink;
using testsupport::SimBoard;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

class FakeSerialLinkTest : public ::testing::Test
{
protected:
    FakeSerialLinkTest()
    {
        link.setPortNames({QStringLiteral("ttyUSB0"), QStringLiteral("ttyACM0")});
        link.attach(&board);
        // Each delivery as the handler sees it.
        link.setDataAvailableHandler([this] { deliveries.append(link.readAll()); });
    }

    QByteArray receivedSoFar() const
    {
        QByteArray all;
        for (const QByteArray& d : deliveries)
            all += d;
        return all;
    }

    SimBoard board;
    FakeSerialLink link;
    QList<QByteArray> deliveries;
};

TEST_F(FakeSerialLinkTest, AnswerArrivesOnlyFromTheEventLoop)
{
    ASSERT_TRUE(link.open(0));
    EXPECT_EQ(link.write(hex("31F0FF1D")), 4);

    // The board has answered already, but the host must not see it before it returns to the loop.
    EXPECT_TRUE(deliveries.isEmpty());
    EXPECT_EQ(link.bytesAvailable(), 0);
    EXPECT_TRUE(link.hasPending());

    ASSERT_TRUE(link.deliverPending());
    EXPECT_EQ(deliveries, QList<QByteArray>{hex("202E")});
    EXPECT_EQ(link.written(), hex("31F0FF1D"));
    EXPECT_EQ(board.frames(), QList<QByteArray>{hex("31F0FF1D")});
}

TEST_F(FakeSerialLinkTest, WriteFromTheHandlerIsNotAnsweredInsideIt)
{
    ASSERT_TRUE(link.open(0));
    int depth = 0;
    int deepest = 0;
    int answers = 0;
    link.setDataAvailableHandler([&] {
        ++depth;
        deepest = std::max(deepest, depth);
        link.readAll();
        if (++answers < 3)
            link.write(hex("31F0FF1D"));
        --depth;
    });
    link.write(hex("31F0FF1D"));
    ASSERT_TRUE(link.deliverPending());
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(deepest, 1);
}

TEST_F(FakeSerialLinkTest, ChunkedAnswerArrivesOneDeliveryPerChunk)
{
    board.setRegister(0x01, 0x11);
    board.setRegister(0x02, 0x13);
    board.setRegister(0x03, 0xA5);
    board.injectOnce(SimBoard::Fault::chunked(1));
    ASSERT_TRUE(link.open(0));
    link.write(testsupport::frame(hex("3102010203")));
    ASSERT_TRUE(link.deliverPending());
    const QList<QByteArray> expected = {hex("11"), hex("13"), hex("A5"), hex("5E")};
    EXPECT_EQ(deliveries, expected);
}

TEST_F(FakeSerialLinkTest, ReadAllTakesEverythingBufferedWithoutAHandler)
{
    link.setDataAvailableHandler({});
    board.injectOnce(SimBoard::Fault::chunked(1));
    ASSERT_TRUE(link.open(0));
    link.write(hex("31F0FF1D"));
    ASSERT_TRUE(link.deliverPending());
    EXPECT_EQ(link.bytesAvailable(), 2);
    EXPECT_EQ(link.readAll(), hex("202E"));
    EXPECT_EQ(link.bytesAvailable(), 0);
}

TEST_F(FakeSerialLinkTest, DelayedAnswerHoldsBackLaterOnes)
{
    ASSERT_TRUE(link.open(0));
    board.injectOnce(SimBoard::Fault::delayed(150));
    link.write(hex("31F0FF1D"));
    link.write(hex("30000511AD"));
    ASSERT_TRUE(link.deliverPending());
    EXPECT_EQ(receivedSoFar(), hex("202EFF"));
}

TEST_F(FakeSerialLinkTest, SilentBoardLeavesNothingPending)
{
    board.injectOnce(SimBoard::Fault::noAnswer());
    ASSERT_TRUE(link.open(0));
    link.write(hex("31F0FF1D"));
    EXPECT_FALSE(link.hasPending());
    EXPECT_TRUE(link.deliverPending());
    EXPECT_TRUE(deliveries.isEmpty());
}

TEST_F(FakeSerialLinkTest, InjectedBytesArriveAsynchronouslyInOrder)
{
    ASSERT_TRUE(link.open(0));
    link.injectReceived(hex("0102"), 50);
    link.injectReceived(hex("03"));
    EXPECT_TRUE(deliveries.isEmpty());
    ASSERT_TRUE(link.deliverPending());
    const QList<QByteArray> expected = {hex("0102"), hex("03")};
    EXPECT_EQ(deliveries, expected);
}

TEST_F(FakeSerialLinkTest, ClosedPortNeitherSendsNorHears)
{
    EXPECT_EQ(link.write(hex("31F0FF1D")), -1);
    EXPECT_TRUE(board.frames().isEmpty());
    EXPECT_TRUE(link.writes().isEmpty());

    ASSERT_TRUE(link.open(1));
    link.write(hex("31F0FF1D"));
    link.close();
    ASSERT_TRUE(link.deliverPending());
    EXPECT_TRUE(deliveries.isEmpty());
    EXPECT_EQ(link.bytesAvailable(), 0);
}

TEST_F(FakeSerialLinkTest, ALostPortClosesThenTellsOnce)
{
    int lost = 0;
    link.setPortLostHandler([&] {
        ++lost;
        EXPECT_FALSE(link.isOpen());
    });
    link.losePort(); // not open: nothing to lose
    EXPECT_EQ(lost, 0);

    ASSERT_TRUE(link.open(0));
    link.write(hex("31F0FF1D"));
    link.losePort();
    EXPECT_EQ(lost, 1);
    EXPECT_NE(link.lastError(), 0);
    // The answer on its way is lost with the line.
    ASSERT_TRUE(link.deliverPending());
    EXPECT_TRUE(deliveries.isEmpty());
    link.losePort();
    EXPECT_EQ(lost, 1);
}

TEST_F(FakeSerialLinkTest, DeadLineWithoutBoard)
{
    link.attach(nullptr);
    ASSERT_TRUE(link.open(0));
    EXPECT_EQ(link.write(hex("31F0FF1D")), 4);
    EXPECT_FALSE(link.hasPending());
    EXPECT_EQ(link.written(), hex("31F0FF1D"));
}

using Fault = platform::SerialLink::OpenFault;

struct OpenCase
{
    const char* name;
    int configuredError;
    Fault configuredFault;
    int index;
    bool opens;
    int lastError;
    Fault fault;
};

void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.name;
}

const OpenCase openCases[] = {
    {"FirstPort", 0, Fault::Other, 0, true, 0, Fault::None},
    {"SecondPort", 0, Fault::Other, 1, true, 0, Fault::None},
    {"ConfiguredFailure", 2, Fault::Busy, 0, false, 2, Fault::Busy},
    {"IndexPastTheEnd", 0, Fault::Other, 2, false, 1, Fault::NotFound},
    {"NegativeIndex", 0, Fault::Other, -1, false, 1, Fault::NotFound},
};

class FakeSerialLinkOpenTest : public ::testing::TestWithParam<OpenCase>
{
};

TEST_P(FakeSerialLinkOpenTest, OpensOrReportsTheError)
{
    const OpenCase& c = GetParam();
    FakeSerialLink link;
    link.setPortNames({QStringLiteral("ttyUSB0"), QStringLiteral("ttyACM0")});
    link.setOpenError(c.configuredError, c.configuredFault);
    EXPECT_EQ(link.open(c.index), c.opens);
    EXPECT_EQ(link.isOpen(), c.opens);
    EXPECT_EQ(link.lastError(), c.lastError);
    EXPECT_EQ(link.openFault(), c.fault);
    EXPECT_EQ(link.openedIndex(), c.opens ? c.index : -1);
}

INSTANTIATE_TEST_SUITE_P(Ports, FakeSerialLinkOpenTest, ::testing::ValuesIn(openCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FakeSerialLinkPortsTest, NamesInConfiguredOrder)
{
    FakeSerialLink link;
    link.setPortNames({QStringLiteral("b"), QStringLiteral("a")});
    EXPECT_EQ(link.portCount(), 2);
    EXPECT_EQ(link.portName(0), QStringLiteral("b"));
    EXPECT_EQ(link.portName(1), QStringLiteral("a"));
    EXPECT_TRUE(link.portName(2).isEmpty());
}

TEST(FakeSerialLinkLifetimeTest, LinkGoneBeforeBoardLeavesBoardUsable)
{
    SimBoard board;
    {
        FakeSerialLink link;
        link.setPortNames({QStringLiteral("ttyUSB0")});
        link.attach(&board);
    }
    board.feed(hex("31F0FF1D"));
    ASSERT_EQ(board.takeAnswers().size(), 1);
}

} // namespace
