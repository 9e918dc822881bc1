/*
 * Feeds raw bytes to the simulated board and checks its answers and its logs. feed() keeps an
 * incomplete frame as pending input; a complete one is logged and answered, with data and a
 * trailer for a read, FF for an accepted write or character frame, and 00 by default for a bad
 * trailer. Answers wait until takeAnswers() fetches them, or go straight to a sink once one is
 * set. Injected faults change the answer and leave the handling of the frame as it was.
 */
#include "support/Frame.h"
#include "support/SimBoard.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using testsupport::SimBoard;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Takes the waiting answers off the board, so a second call returns only what came since. Joining
// the bytes hides chunks and delays; tests about those look at the answers themselves.
QByteArray allAnswers(SimBoard& board)
{
    QByteArray bytes;
    for (const SimBoard::Answer& a : board.takeAnswers())
        bytes += a.bytes();
    return bytes;
}

// A board whose registers 1..3 hold values a reply must carry intact, flow-control bytes among them.
void preset(SimBoard& board)
{
    // 0x11 and 0x13 are XON and XOFF. Read together the three registers give 1113A5, whose digits
    // sum to 21, so the reply ends in 5E.
    board.setRegister(0x01, 0x11);
    board.setRegister(0x02, 0x13);
    board.setRegister(0x03, 0xA5);
}

struct ExchangeCase
{
    const char* name;
    QByteArray input;
    QByteArray answer;
};

void PrintTo(const ExchangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Inputs and answers are literal bytes, trailers worked out by hand.
const ExchangeCase exchangeCases[] = {
    {"ReadVersion", hex("31F0FF1D"), hex("202E")},
    {"ReadVersionAlternate", hex("B1F0FF9D"), hex("202E")},       // B+1+F+0+F+F = 57 -> 9
    {"ReadThreeRegisters", hex("3102010203CD"), hex("1113A55E")}, // 3+1+0+2+0+1+0+2+0+3 = 12
    {"WriteOnePair", hex("30000511AD"), hex("FF")},
    {"CharacterStream", testsupport::frame(hex("400141424344")), hex("FF")},
    {"CharacterStreamAlternate", testsupport::frame(hex("C0004142")), hex("FF")},
    {"BadTrailerRejected", hex("31F0FF2D"), hex("00")},
    {"TrailerWithWrongLowNibble", hex("31F0FF1E"), hex("00")},
    {"TwoFramesInOneChunk", hex("31F0FF1D") + hex("30000511AD"), hex("202E") + hex("FF")},
    {"PacketNumberDoesNotChangeLength", hex("31710102FD"), hex("11136E")}, // 3+1+7+1+0+1+0+2 = 15
    {"GarbageBeforeFrameSkipped", hex("0055") + hex("31F0FF1D"), hex("202E")},
};

class SimBoardExchangeTest : public ::testing::TestWithParam<ExchangeCase>
{
};

// Each case gets a fresh board, so no register, log or leftover byte carries over. Nothing may
// stay pending either: bytes before a frame are dropped without an answer, and a rejected frame is
// used up like a good one.
TEST_P(SimBoardExchangeTest, AnswersAsTheBoardWould)
{
    const ExchangeCase& c = GetParam();
    SimBoard board;
    preset(board);
    board.feed(c.input);
    EXPECT_EQ(allAnswers(board).toHex(' '), c.answer.toHex(' '));
    EXPECT_TRUE(board.pendingInput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Frames, SimBoardExchangeTest, ::testing::ValuesIn(exchangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SimBoardTest, WritesAreStoredLoggedAndReadBack)
{
    SimBoard board;
    // The count byte is one less than the number of pairs: 02 announces three, here 10=11, 20=13
    // and 30=13.
    board.feed(testsupport::frame(hex("B002101120133013")));
    EXPECT_EQ(allAnswers(board), hex("FF"));
    const QList<SimBoard::RegisterWrite> expected = {{0x10, 0x11}, {0x20, 0x13}, {0x30, 0x13}};
    EXPECT_EQ(board.writes(), expected);
    EXPECT_EQ(board.reg(0x20), 0x13);

    // Only the low digit of 12 counts, so it asks for three registers just as 02 does.
    board.feed(testsupport::frame(hex("3112102030")));
    EXPECT_EQ(allAnswers(board), testsupport::reply(hex("111313")));
}

TEST(SimBoardTest, VersionIsConfigurable)
{
    SimBoard board;
    board.setVersion(0x37);
    board.feed(hex("31F0FF1D"));
    EXPECT_EQ(allAnswers(board), hex("37AE")); // 3+7 = 10
}

TEST(SimBoardTest, BadTrailerIsLoggedAsRejectedAndChangesNothing)
{
    SimBoard board;
    // The digits sum to 10, so AD would be right; AC has the correct high nibble and fails on the
    // low one alone.
    const QByteArray bad = hex("30000511AC");
    board.feed(bad);
    EXPECT_EQ(allAnswers(board), hex("00"));
    EXPECT_EQ(board.rejectedFrames(), QList<QByteArray>{bad});
    // A rejected frame is in both logs: frames() holds whatever arrived complete, rejectedFrames()
    // the bad ones among them.
    EXPECT_EQ(board.frames(), QList<QByteArray>{bad});
    EXPECT_TRUE(board.writes().isEmpty());
    EXPECT_EQ(board.reg(0x05), 0x00);
}

TEST(SimBoardTest, RejectAnswerIsConfigurable)
{
    SimBoard board;
    board.setRejectAnswer(hex("EE"));
    // The sum is 49, so the trailer should begin with 1, not 2.
    board.feed(hex("31F0FF2D"));
    EXPECT_EQ(allAnswers(board), hex("EE"));
}

TEST(SimBoardTest, FrameSplitAnywhereIsAnsweredOnlyWhenComplete)
{
    const QByteArray whole = testsupport::frame(hex("3102010203"));
    // The frame is six bytes long, so the cuts run from 1 to 5 and both parts always hold at least
    // one byte.
    for (int cut = 1; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        SimBoard board;
        preset(board);
        board.feed(whole.left(cut));
        // Not even a rejection may come yet: a frame without its trailer is unfinished, not wrong.
        EXPECT_TRUE(board.takeAnswers().isEmpty());
        EXPECT_EQ(board.pendingInput(), whole.left(cut));
        board.feed(whole.mid(cut));
        EXPECT_EQ(allAnswers(board), hex("1113A55E"));
    }
}

TEST(SimBoardTest, ByteByByteStreamOfSeveralFrames)
{
    // A version read, a character frame with "AB" and a register write. The expected bytes are
    // their answers in that order: 202E, FF, FF.
    const QByteArray stream = hex("31F0FF1D") + testsupport::frame(hex("40004142")) + hex("30000511AD");
    SimBoard board;
    for (const char b : stream)
        board.feed(QByteArray(1, b));
    EXPECT_EQ(allAnswers(board), hex("202EFFFF"));
    EXPECT_EQ(board.characters(), QByteArray("AB"));
    EXPECT_EQ(board.frames().size(), 3);
}

TEST(SimBoardTest, AnswersGoToTheSinkOnceThereIsOne)
{
    SimBoard board;
    board.feed(hex("31F0FF1D"));
    QByteArray seen;
    // Setting the sink hands over what was already waiting, at once and from inside this call.
    // Later answers no longer wait for takeAnswers().
    board.setAnswerSink([&](const SimBoard::Answer& a) { seen += a.bytes(); });
    EXPECT_EQ(seen, hex("202E")); // what was waiting
    board.feed(hex("30000511AD"));
    EXPECT_EQ(seen, hex("202EFF"));
    EXPECT_TRUE(board.takeAnswers().isEmpty());
}

// What one fault does to the reply 1113A55E. An empty chunk list means that no answer at all is
// expected, not an answer without bytes.
struct FaultCase
{
    const char* name;
    SimBoard::Fault fault;
    QList<QByteArray> chunks;
    int delayMs;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// Chunking splits the four bytes in order and leaves the rest as the last piece, so chunks of
// three give 3 and 1. The corrupt trailer turns 5E into 0E and leaves the data alone.
const FaultCase faultCases[] = {
    {"NoAnswer", SimBoard::Fault::noAnswer(), {}, 0},
    {"WrongByte", SimBoard::Fault::wrongByte(0x55), {hex("55")}, 0},
    {"WrongAnswer", SimBoard::Fault::wrongAnswer(hex("1113")), {hex("1113")}, 0},
    {"ChunksOfOne", SimBoard::Fault::chunked(1), {hex("11"), hex("13"), hex("A5"), hex("5E")}, 0},
    {"ChunksOfThree", SimBoard::Fault::chunked(3), {hex("1113A5"), hex("5E")}, 0},
    {"CorruptTrailer", SimBoard::Fault::corruptTrailer(), {hex("1113A50E")}, 0},
    {"Delayed", SimBoard::Fault::delayed(250), {hex("1113A55E")}, 250},
};

class SimBoardFaultTest : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(SimBoardFaultTest, NextReplyOnly)
{
    const FaultCase& c = GetParam();
    SimBoard board;
    preset(board);
    board.injectOnce(c.fault);
    const QByteArray read = testsupport::frame(hex("3102010203"));
    board.feed(read);

    QList<SimBoard::Answer> answers = board.takeAnswers();
    if (c.chunks.isEmpty()) {
        EXPECT_TRUE(answers.isEmpty());
    } else {
        // Fatal on purpose, as at(0) must not be reached with an empty list.
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers.at(0).chunks, c.chunks);
        EXPECT_EQ(answers.at(0).delayMs, c.delayMs);
    }
    // The frame itself was understood; only the reply suffered.
    EXPECT_EQ(board.frames(), QList<QByteArray>{read});
    EXPECT_TRUE(board.rejectedFrames().isEmpty());

    // The same read again: the fault was used up by the first reply, so this one is whole and
    // without delay.
    board.feed(read);
    answers = board.takeAnswers();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).chunks, QList<QByteArray>{hex("1113A55E")});
    EXPECT_EQ(answers.at(0).delayMs, 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, SimBoardFaultTest, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An acknowledgement is the single byte FF and has no trailer to spoil, so it comes through
// unchanged even with the fault always on.
TEST(SimBoardTest, CorruptTrailerLeavesAcknowledgementsAlone)
{
    SimBoard board;
    board.injectAlways(SimBoard::Fault::corruptTrailer());
    board.feed(hex("30000511AD"));
    EXPECT_EQ(allAnswers(board), hex("FF"));
}

TEST(SimBoardTest, PersistentFaultLastsUntilCleared)
{
    SimBoard board;
    board.injectAlways(SimBoard::Fault::noAnswer());
    for (int i = 0; i < 3; ++i)
        board.feed(hex("31F0FF1D"));
    EXPECT_TRUE(board.takeAnswers().isEmpty());
    board.clearFaults();
    // The three unanswered reads leave nothing behind: after clearing, one read brings exactly one
    // reply.
    board.feed(hex("31F0FF1D"));
    EXPECT_EQ(allAnswers(board), hex("202E"));
}

TEST(SimBoardTest, OneShotFaultsAreUsedInOrderBeforeThePersistentOne)
{
    SimBoard board;
    board.injectAlways(SimBoard::Fault::wrongByte(0x01));
    board.injectOnce(SimBoard::Fault::wrongByte(0x02));
    // A default Fault alters nothing but still takes its turn in the queue. The four writes
    // therefore get 02, then a normal FF, and then 01 twice from the persistent fault.
    board.injectOnce(SimBoard::Fault());
    const QByteArray write = hex("30000511AD");
    for (int i = 0; i < 4; ++i)
        board.feed(write);
    EXPECT_EQ(allAnswers(board), hex("02FF0101"));
}

TEST(SimBoardTest, FaultsApplyToRejectionsToo)
{
    SimBoard board;
    board.injectOnce(SimBoard::Fault::noAnswer());
    board.feed(hex("31F0FF2D"));
    EXPECT_TRUE(board.takeAnswers().isEmpty());
    // The silence concerns the answer only; the bad frame is still logged as rejected.
    EXPECT_EQ(board.rejectedFrames().size(), 1);
}

} // namespace
