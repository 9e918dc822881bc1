#include "support/ReceiverRig.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::ReceiverRig;

// A reply the board still owes to a request given up, set against the reply to the request that
// follows: the owed bytes come before that request goes out, between it and its reply (the board
// answers in order) or after its reply (a board answering late, out of turn), in one chunk, byte
// by byte or split anywhere. Whatever the order, each request goes out once and the reply judged
// is the board's own to it; and the request after that is answered as if nothing had happened.

enum class GivenUp
{
    ReadByClearLog,  // a version read, given up by CLR log; owed 21 3E
    WriteByClearLog, // a write, given up by CLR log; owed FF
    ReadTimedOut,    // a version read that timed out and was sent again; the request judged is
                     // the try sent again, and the first try's 21 3E is owed
};

enum class Stray
{
    Before,
    Between,
    After,
};

struct OwedCase
{
    std::string name;
    GivenUp givenUp;
    Stray stray;
    bool subjectIsRead;    // after CLR log: a write 30F005AA, or a read of registers 06 and 07
    std::vector<int> cuts; // where the bytes after the request split into chunks
    bool pauseAfterReply;  // the owed bytes come a while after the reply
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
            rig.receive(bytes.mid(from, cut - from));
            from = cut;
        }
        rig.receive(bytes.mid(from));
    }
};

TEST_P(OwedReplyOrder, EveryRequestGoesOutOnceAndIsJudgedOnItsOwnReply)
{
    const OwedCase& k = GetParam();
    rig.m().timer_action_state = 1;

    const bool read = k.subjectIsRead || k.givenUp == GivenUp::ReadTimedOut;
    const QString subject = k.givenUp == GivenUp::ReadTimedOut ? QStringLiteral("31F0FF")
                            : k.subjectIsRead                  ? QStringLiteral("31F10607")
                                                               : QStringLiteral("30F005AA");
    const QByteArray reply = k.givenUp == GivenUp::ReadTimedOut ? QByteArray::fromHex("213E")
                             : k.subjectIsRead                  ? QByteArray::fromHex("4E002E")
                                                                : QByteArray::fromHex("FF");
    rig.send(k.givenUp == GivenUp::WriteByClearLog ? QStringLiteral("30F002A5") : QStringLiteral("31F0FF"));
    const QByteArray owed = owedBytes(k.givenUp);

    if (k.givenUp == GivenUp::ReadTimedOut) {
        rig.get<kit::Timer>("Timer1").fire(); // the first try times out; the second is the subject
    } else {
        button("PushButton2").push();
        if (k.stray == Stray::Before) {
            rig.receive(owed);
            rig.settle();
        }
        rig.send(subject);
    }

    if (k.stray == Stray::Between)
        receiveInChunks(owed + reply, k.cuts);
    else if (k.stray == Stray::Before)
        receiveInChunks(reply, k.cuts);
    else if (k.pauseAfterReply) {
        receiveInChunks(reply, k.cuts);
        rig.settle();
        rig.receive(owed);
    } else {
        receiveInChunks(reply + owed, k.cuts);
    }
    rig.settle();

    EXPECT_EQ(label("Label6").text(), read ? QStringLiteral("Read transaction was success !!")
                                           : QStringLiteral("Write transaction was success !!"));
    EXPECT_EQ(rig.sends(), 2) << "the request given up and the one judged, each once";
    if (read) {
        EXPECT_EQ(field("TextField2").text(), QString::fromLatin1(reply.toHex().toUpper()));
        EXPECT_EQ(field("TextField3").text(),
                  k.givenUp == GivenUp::ReadTimedOut ? QStringLiteral("33 ") : QStringLiteral("78 0 "));
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(rig.context.owed.isEmpty()) << "every owed byte came and was counted off";

    // The next request is answered as if nothing had happened.
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
    EXPECT_EQ(rig.sends(), 3);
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
        const int owedLength = int(owedBytes(s.givenUp).size());
        const int replyLength = s.subjectIsRead ? (s.givenUp == GivenUp::ReadTimedOut ? 2 : 3) : 1;
        for (Stray stray : {Stray::Before, Stray::Between, Stray::After}) {
            if (stray == Stray::Before && s.givenUp == GivenUp::ReadTimedOut)
                continue; // answered before the time-out, nothing would be sent again
            const char* where = stray == Stray::Before    ? "Before"
                                : stray == Stray::Between ? "Between"
                                                          : "After";
            const int length = (stray == Stray::Before ? 0 : owedLength) + replyLength;
            const std::string base = std::string(s.name) + "_Owed" + where;
            cases.push_back({base + "_OneChunk", s.givenUp, stray, s.subjectIsRead, {}, false});
            std::vector<int> everyByte;
            for (int cut = 1; cut < length; ++cut) {
                everyByte.push_back(cut);
                cases.push_back({base + "_SplitAt" + std::to_string(cut),
                                 s.givenUp,
                                 stray,
                                 s.subjectIsRead,
                                 {cut},
                                 false});
            }
            if (length > 1)
                cases.push_back({base + "_ByteByByte", s.givenUp, stray, s.subjectIsRead, everyByte, false});
            if (stray == Stray::After)
                cases.push_back({base + "_Later", s.givenUp, stray, s.subjectIsRead, {}, true});
        }
    }
    return cases;
}

void PrintTo(const OwedCase& k, std::ostream* os)
{
    *os << k.name;
}

INSTANTIATE_TEST_SUITE_P(Receiver, OwedReplyOrder, ::testing::ValuesIn(owedCases()),
                         [](const ::testing::TestParamInfo<OwedCase>& info) { return info.param.name; });

} // namespace
