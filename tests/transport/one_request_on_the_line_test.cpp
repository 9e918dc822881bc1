#include "support/PacedBoard.h"
#include "support/ReceiverRig.h"
#include "transport/Framing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::PacedBoard;
using testsupport::ReceiverRig;

// A request given up with its reply still to come, then the next request, against a board that
// answers in order at its own pace. Whatever the pace, each request is on the wire once (or sent
// again exactly once for a bad reply), a read shows the board's own values, and the verdict is
// made from the reply's own bytes.

enum class Kind
{
    Write,          // 30F005AA, answered FF
    Read,           // registers 05 and 06, answered A5 12 2E
    ReadSameLength, // register 05, answered A5 FE: as long as the owed version reply 21 3E
};

enum class GivenUp
{
    ClearLogOnRead,  // the version read, its reply held 3 s; CLR log and the next 0.8 s after it
    ClearLogOnWrite, // a write, likewise
    ReadTimedOut,    // the version read, its reply held 12 s: sent again at its time-out
    Dropped,         // the version read, never answered; CLR log and the next 0.8 s after it
};

enum class Quality
{
    Good,
    Refused,    // FE
    BadTrailer, // a read's data with a wrong trailer
    TooLong,    // a byte more than the reply
};

struct LinePace
{
    const char* name;
    int gapMs;
    int byteMs;
};

struct LineCase
{
    std::string name;
    Kind kind;
    GivenUp givenUp;
    LinePace pace;
    Quality quality;
};

QString subjectText(Kind k)
{
    switch (k) {
    case Kind::Write:
        return QStringLiteral("30F005AA");
    case Kind::Read:
        return QStringLiteral("31F10506");
    case Kind::ReadSameLength:
        return QStringLiteral("31F005");
    }
    return {};
}

QByteArray goodReply(Kind k)
{
    switch (k) {
    case Kind::Write:
        return QByteArray::fromHex("FF");
    case Kind::Read:
        return QByteArray::fromHex("A5122E");
    case Kind::ReadSameLength:
        return QByteArray::fromHex("A5FE");
    }
    return {};
}

QByteArray badReply(Kind k, Quality q)
{
    switch (q) {
    case Quality::Good:
        return {};
    case Quality::Refused:
        return QByteArray::fromHex("FE");
    case Quality::BadTrailer:
        return goodReply(k).chopped(1) + QByteArray::fromHex("0E");
    case Quality::TooLong:
        return goodReply(k) + QByteArray::fromHex("5A");
    }
    return {};
}

QByteArray frame(const QString& text)
{
    return transport::frameBytes(text);
}

class OneRequestOnTheLine : public testsupport::ReceiverFixture<ReceiverRig>,
                            public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(OneRequestOnTheLine, EachRequestGoesOutOnceAndIsJudgedOnItsOwnReply)
{
    const LineCase& k = GetParam();
    rig.m().timer_action_state = 1;
    auto& timer = rig.get<kit::Timer>("Timer1");
    PacedBoard::Pace pace;
    pace.gapMs = k.pace.gapMs;
    pace.byteMs = k.pace.byteMs;
    pace.heldReply = 0;
    pace.holdMs = k.givenUp == GivenUp::ReadTimedOut ? 12000 : 3000;
    PacedBoard line(rig.window.fakes.serial, rig.window.fakes.clock, pace);
    line.board().setVersion(0x21);
    line.board().setRegister(0x05, 0xA5);
    line.board().setRegister(0x06, 0x12);

    const QString first =
        k.givenUp == GivenUp::ClearLogOnWrite ? QStringLiteral("30F002A5") : QStringLiteral("31F0FF");
    const QString subject = subjectText(k.kind);
    const int firstTries = k.givenUp == GivenUp::ReadTimedOut ? 2 : 1;
    if (k.givenUp == GivenUp::Dropped)
        line.replace(0, {});
    if (k.quality != Quality::Good)
        line.replace(firstTries, badReply(k.kind, k.quality));

    // Declared out here: the lambda below that sets it runs in runAll(), after its branch has ended.
    bool sent = false;
    rig.send(first);
    if (k.givenUp == GivenUp::ReadTimedOut) {
        line.runUntil(10000);
        timer.fire();
        ASSERT_EQ(rig.sends(), 2);
        // The next request as a play sends it: as soon as the read is over.
        line.afterEach = [&] {
            if (!sent && rig.m().Executing_Command == 0) {
                sent = true;
                rig.send(subject);
            }
        };
    } else {
        line.runUntil(800);
        button("PushButton2").push();
        rig.send(subject);
    }
    for (int round = 0; round < 4; ++round) {
        line.runAll();
        if (!timer.isRunning())
            break;
        // Nothing more comes: the time-out the program waits for runs out.
        timer.fire();
    }

    // Byte by byte, a reply too long is whole before its last byte comes, which then finds
    // nothing waiting.
    const bool bad = k.quality != Quality::Good && !(k.quality == Quality::TooLong && k.pace.byteMs > 0);
    QList<QByteArray> expected(firstTries, frame(first));
    expected.append(frame(subject));
    if (bad)
        expected.append(frame(subject));
    EXPECT_EQ(rig.window.fakes.serial.writes(), expected);
    EXPECT_EQ(rig.m().Executing_Command, 0);
    EXPECT_EQ(label("Label31").text(), bad ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    if (k.kind == Kind::Write) {
        EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
        EXPECT_EQ(line.board().reg(0x05), 0xAA);
    } else {
        EXPECT_EQ(label("Label6").text(), QStringLiteral("Read transaction was success !!"));
        if (!(k.quality == Quality::TooLong && !bad)) {
            EXPECT_EQ(field("TextField2").text(), QString::fromLatin1(goodReply(k.kind).toHex().toUpper()));
        }
        EXPECT_EQ(field("TextField3").text(),
                  k.kind == Kind::Read ? QStringLiteral("165 18 ") : QStringLiteral("165 "));
    }
}

template <class T> struct Named
{
    T value;
    const char* name;
};

std::vector<LineCase> lineCases()
{
    const Named<Kind> kinds[] = {
        {Kind::Write, "Write"}, {Kind::Read, "Read"}, {Kind::ReadSameLength, "ReadSameLength"}};
    const Named<GivenUp> ways[] = {{GivenUp::ClearLogOnRead, "ClearLogOnRead"},
                                   {GivenUp::ClearLogOnWrite, "ClearLogOnWrite"},
                                   {GivenUp::ReadTimedOut, "ReadTimedOut"},
                                   {GivenUp::Dropped, "Dropped"}};
    const LinePace paces[] = {{"BackToBack", 0, 0},
                              {"Apart150ms", 150, 0},
                              {"Apart300ms", 300, 0},
                              {"Apart1s", 1000, 0},
                              {"ByteAlone500ms", 0, 500}};
    const Named<Quality> qualities[] = {{Quality::Good, "Good"},
                                        {Quality::Refused, "Refused"},
                                        {Quality::BadTrailer, "BadTrailer"},
                                        {Quality::TooLong, "TooLong"}};
    std::vector<LineCase> cases;
    for (const auto& kind : kinds)
        for (const auto& way : ways)
            for (const LinePace& pace : paces)
                for (const auto& q : qualities) {
                    if (kind.value == Kind::Write && q.value == Quality::BadTrailer)
                        continue; // an acknowledge has no trailer
                    cases.push_back({std::string(kind.name) + "_" + way.name + "_" + pace.name + "_" + q.name,
                                     kind.value, way.value, pace, q.value});
                }
    return cases;
}

void PrintTo(const LineCase& k, std::ostream* os)
{
    *os << k.name;
}

// Typed and sent while a read's reply is on its way, the user having given the read up: the
// board answers the read after 3 s and the write a while after that, a while long enough for any
// timer of the program's own to run out in between.
TEST(OneRequestOnTheLineInRealTime, AWriteAfterAGivenUpReadGoesOutOnceWhateverTheGap)
{
    for (int gapMs : {150, 300}) {
        SCOPED_TRACE(gapMs);
        ReceiverRig rig;
        rig.m().timer_action_state = 1;
        PacedBoard line(rig.window.fakes.serial, rig.window.fakes.clock, {gapMs, 0, 0, 3000});
        line.letRealTimePass(120);
        rig.send(QStringLiteral("31F0FF"));
        line.runUntil(800);
        rig.get<kit::PushButton>("PushButton2").push();
        rig.send(QStringLiteral("30F005AA"));
        line.runAll();
        EXPECT_EQ(rig.window.fakes.serial.writes(),
                  (QList<QByteArray>{frame(QStringLiteral("31F0FF")), frame(QStringLiteral("30F005AA"))}));
        EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Write transaction was success !!"));
        EXPECT_EQ(rig.get<kit::Label>("Label31").text(), QStringLiteral("0"));
    }
}

INSTANTIATE_TEST_SUITE_P(Transport, OneRequestOnTheLine, ::testing::ValuesIn(lineCases()),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

} // namespace
