#include "support/ReceiverRig.h"
#include "transport/ReplyTexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::ReceiverRig;
using transport::ReplyFault;
using transport::ReplyTexts;

// A reply the board still owes to a request given up, set against the request that follows. The
// board answers in order, so the next request waits for the owed reply before it goes out, and
// the bytes after it are its own reply, however the line splits them. A read sent again after its
// time-out goes out at once; its first answer may come late, so the request after it waits for the
// second.

enum class GivenUp
{
    ReadByClearLog,  // a version read, given up by CLR log; owed 21 3E
    WriteByClearLog, // a write, given up by CLR log; owed FF
    ReadTimedOut,    // a version read that timed out and was sent again; both tries answered
};

struct OwedCase
{
    std::string name;
    GivenUp givenUp;
    bool subjectIsRead;    // after CLR log: a write 30F005AA, or a read of registers 06 and 07
    std::vector<int> cuts; // where the owed bytes and the reply each split into chunks
    bool strayBeyond;      // a byte nobody asked for comes with the owed reply
};

QByteArray owedBytes(GivenUp g)
{
    return g == GivenUp::WriteByClearLog ? QByteArray::fromHex("FF") : QByteArray::fromHex("213E");
}

class OwedReplyOrder : public testsupport::ReceiverFixture<ReceiverRig>,
                       public ::testing::WithParamInterface<OwedCase>
{
protected:
    void receiveInChunks(const QByteArray& bytes, const std::vector<int>& cuts)
    {
        int from = 0;
        for (int cut : cuts) {
            if (cut >= bytes.size())
                break;
            rig.receive(bytes.mid(from, cut - from));
            from = cut;
        }
        rig.receive(bytes.mid(from));
    }
    void expectHeldFor(const char* owedTo, int sends)
    {
        EXPECT_EQ(rig.sends(), sends) << "the request waits for the owed reply";
        EXPECT_EQ(label("Label6").text(), QStringLiteral("Wait for reply to ") + QLatin1String(owedTo));
        EXPECT_EQ(rig.m().Executing_Command, 1) << "for its sender, it is sent";
        EXPECT_FALSE(button("PushButton1").enabled());
    }
};

TEST_P(OwedReplyOrder, EveryRequestGoesOutOnceAndIsJudgedOnItsOwnReply)
{
    const OwedCase& k = GetParam();
    rig.m().timer_action_state = 1;
    const QByteArray owed = owedBytes(k.givenUp);
    const QByteArray stray = k.strayBeyond ? QByteArray::fromHex("5A") : QByteArray();

    if (k.givenUp == GivenUp::ReadTimedOut) {
        rig.send(QStringLiteral("31F0FF"));
        rig.get<kit::Timer>("Timer1").fire();
        ASSERT_EQ(rig.sends(), 2) << "a read whose time-out ran out is sent again at once";
        receiveInChunks(owed, k.cuts); // either try's answer: the same request's
        EXPECT_EQ(label("Label6").text(), QStringLiteral("Read transaction was success !!"));
        EXPECT_EQ(field("TextField3").text(), QStringLiteral("33 "));
        rig.send(QStringLiteral("30F005AA"));
        expectHeldFor("31F0FF", 2);
        receiveInChunks(owed + stray, k.cuts); // the other try's
        EXPECT_EQ(rig.sends(), 3);
        receiveInChunks(QByteArray::fromHex("FF"), k.cuts);
        EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
    } else {
        const char* first = k.givenUp == GivenUp::WriteByClearLog ? "30F002A5" : "31F0FF";
        rig.send(QLatin1String(first));
        button("PushButton2").push();
        rig.send(k.subjectIsRead ? QStringLiteral("31F10607") : QStringLiteral("30F005AA"));
        expectHeldFor(first, 1);
        receiveInChunks(owed + stray, k.cuts);
        EXPECT_EQ(rig.sends(), 2) << "out once the owed reply is whole";
        EXPECT_EQ(label("Label6").text(), QStringLiteral("Wait for transaction"));
        EXPECT_EQ(field("TextField2").text(), QString()) << "the owed bytes are not its reply";
        const QByteArray reply = k.subjectIsRead ? QByteArray::fromHex("4E002E") : QByteArray::fromHex("FF");
        receiveInChunks(reply, k.cuts);
        EXPECT_EQ(label("Label6").text(), k.subjectIsRead
                                              ? QStringLiteral("Read transaction was success !!")
                                              : QStringLiteral("Write transaction was success !!"));
        EXPECT_EQ(field("TextField2").text(), QString::fromLatin1(reply.toHex().toUpper()));
        if (k.subjectIsRead) {
            EXPECT_EQ(field("TextField3").text(), QStringLiteral("78 0 "));
        }
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(rig.context.owed.isEmpty()) << "every owed byte came and was counted off";

    // The next request goes out at once and is answered as if nothing had happened.
    const int before = rig.sends();
    rig.send(QStringLiteral("30F005AA"));
    EXPECT_EQ(rig.sends(), before + 1);
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
    EXPECT_EQ(rig.m().Executing_Command, 0);
}

std::vector<OwedCase> owedCases()
{
    std::vector<OwedCase> cases;
    const struct
    {
        GivenUp givenUp;
        bool subjectIsRead;
        const char* name;
    } setups[] = {
        {GivenUp::ReadByClearLog, false, "ReadGivenUpThenWrite"},
        {GivenUp::ReadByClearLog, true, "ReadGivenUpThenRead"},
        {GivenUp::WriteByClearLog, false, "WriteGivenUpThenWrite"},
        {GivenUp::WriteByClearLog, true, "WriteGivenUpThenRead"},
        {GivenUp::ReadTimedOut, true, "ReadSentAgain"},
    };
    for (const auto& s : setups) {
        const std::string base = s.name;
        cases.push_back({base + "_OneChunk", s.givenUp, s.subjectIsRead, {}, false});
        cases.push_back({base + "_StrayBeyondInItsChunk", s.givenUp, s.subjectIsRead, {}, true});
        cases.push_back({base + "_ByteByByte", s.givenUp, s.subjectIsRead, {1, 2, 3}, false});
    }
    return cases;
}

void PrintTo(const OwedCase& k, std::ostream* os)
{
    *os << k.name;
}

INSTANTIATE_TEST_SUITE_P(Receiver, OwedReplyOrder, ::testing::ValuesIn(owedCases()),
                         [](const ::testing::TestParamInfo<OwedCase>& info) { return info.param.name; });

class GivenUpRequest : public testsupport::ReceiverFixture<ReceiverRig>
{
protected:
    void SetUp() override { rig.m().timer_action_state = 1; }
    // A read given up by CLR log, and CLR log pressed again while a write waits for its reply: the
    // user says it will not come, and the write goes out.
    // The version read given up by CLR log, and the next request sent: it waits.
    void giveUpReadThenSend(const char* next)
    {
        rig.send(QStringLiteral("31F0FF"));
        button("PushButton2").push();
        rig.send(QLatin1String(next));
    }
    void letOwedReadGo(const char* next)
    {
        giveUpReadThenSend(next);
        ASSERT_EQ(rig.sends(), 1);
        button("PushButton2").push();
        ASSERT_EQ(rig.sends(), 2) << "CLR log again lets the owed reply go";
        ASSERT_EQ(label("Label6").text(), QStringLiteral("Wait for transaction"));
    }
};

TEST_F(GivenUpRequest, AnOwedReadAheadOfAnAcknowledgeAndMoreIsTooLong)
{
    letOwedReadGo("30F005AA");
    rig.receiveHex("213EFF5A");
    EXPECT_EQ(rig.sends(), 3) << "resent for its bad reply";
    EXPECT_EQ(label("Label31").text(), QStringLiteral("1"));
    EXPECT_NE(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
}

TEST_F(GivenUpRequest, AReadFollowedByMoreThanItsReplyIsNoSuccess)
{
    letOwedReadGo("31F0FF");
    rig.receiveHex("213E213E");
    EXPECT_NE(label("Label6").text(), QStringLiteral("Read transaction was success !!"));
    EXPECT_EQ(rig.m().Executing_Command, 1) << "left for its time-out";
    rig.get<kit::Timer>("Timer1").fire();
    EXPECT_EQ(rig.sends(), 3);
}

TEST_F(GivenUpRequest, ABadReplyAfterALateOneIsJudgedAndSentAgain)
{
    // A write timed out and was replaced; its late acknowledge comes with the refusal of the write
    // that replaced it, in one chunk.
    rig.send(QStringLiteral("30F002A5"));
    rig.get<kit::Timer>("Timer1").fire();
    rig.window.fakes.dialogs.clear();
    rig.send(QStringLiteral("30F005AA"));
    ASSERT_EQ(rig.sends(), 2) << "a write whose time-out ran out holds nothing";
    rig.receiveHex("FFFE");
    EXPECT_EQ(rig.sends(), 3) << "resent for its bad reply";
    EXPECT_NE(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(GivenUpRequest, AReplyPassedOverDoesNotMakeEveryLaterRequestWait)
{
    // A read whose first try the board dropped: the second try's answer may be either's, so the
    // next request waits for the other until the second try's time-out runs out, and no longer.
    rig.send(QStringLiteral("31F0FF"));
    rig.get<kit::Timer>("Timer1").fire();
    rig.receiveHex("213E");
    rig.send(QStringLiteral("30F005AA"));
    ASSERT_EQ(rig.sends(), 2);
    rig.get<kit::Timer>("Timer1").fire();
    EXPECT_EQ(rig.sends(), 3) << "its time-out ran out: the write goes out";
    EXPECT_TRUE(messages().isEmpty()) << "no time-out of the write itself";
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
    for (int i = 0; i < 3; ++i) {
        rig.send(QStringLiteral("31F0FF"));
        EXPECT_EQ(rig.sends(), 4 + i) << "later requests go out at once";
        rig.receiveHex("213E");
        EXPECT_EQ(label("Label6").text(), QStringLiteral("Read transaction was success !!"));
    }

    // A request the board dropped, given up by CLR log: the next waits for its time-out once.
    rig.send(QStringLiteral("30F002A5"));
    button("PushButton2").push();
    rig.send(QStringLiteral("30F005AA"));
    EXPECT_EQ(rig.sends(), 7);
    rig.get<kit::Timer>("Timer1").fire();
    EXPECT_EQ(rig.sends(), 8);
    rig.receiveHex("FF");
    rig.send(QStringLiteral("30F005AA"));
    EXPECT_EQ(rig.sends(), 9);
}

TEST_F(GivenUpRequest, AWaitCalledOffByStoppingTheTimerSendsNothingLater)
{
    giveUpReadThenSend("30F005AA");
    rig.get<kit::Timer>("Timer1").stop(); // as a play that stops does
    rig.receiveHex("213E");
    EXPECT_EQ(rig.sends(), 1) << "the request that waited never goes out";
    EXPECT_EQ(rig.m().Executing_Command, 0);
    EXPECT_TRUE(button("PushButton1").enabled());
    rig.send(QStringLiteral("30F005AA"));
    EXPECT_EQ(rig.sends(), 2);
}

TEST_F(GivenUpRequest, AByteOfTheOwedReplyIsNoReplyToTheRequestThatWaits)
{
    giveUpReadThenSend("30F005AA");
    rig.receiveHex("21");
    EXPECT_EQ(rig.sends(), 1);
    EXPECT_TRUE(field("TextField41").text().endsWith(QStringLiteral("21 "))) << "shown as it comes";
    rig.receiveHex("3E");
    EXPECT_EQ(rig.sends(), 2);
    EXPECT_EQ(rig.m().one_block_string_count, 0) << "nothing of it kept for the write";
}

} // namespace
