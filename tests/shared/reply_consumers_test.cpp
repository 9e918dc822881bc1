#include "kit/PopupMenu.h"
#include "support/ReceiverRig.h"
#include "transport/ReceiveEvent.h"
#include "shared/ReplyConsumers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using testsupport::ReceiverRig;

// Consumers that only note, by name, what the transport hands them.
shared::ReplyConsumers noting(QStringList& handed)
{
    const auto step = [&handed](const char* name) {
        return [&handed, name](shared::AppContext&) { handed.append(QLatin1String(name)); };
    };
    shared::ReplyConsumers consumers;
    consumers.registerRead = [&handed](shared::AppContext&, const QList<int>&) {
        handed.append(QStringLiteral("register read"));
    };
    consumers.playAnswered = step("play answered");
    consumers.playEventEnd = [&handed](shared::AppContext&, transport::ReceiveEvent& event) {
        handed.append(event.success ? QStringLiteral("play event end, success")
                                    : QStringLiteral("play event end"));
    };
    consumers.scanWriteAnswered = step("scan write answered");
    consumers.scanVersionRead = step("scan version read");
    consumers.scanGaveUp = step("scan gave up");
    consumers.portOpened = [&handed](shared::AppContext&, int index) {
        handed.append(QStringLiteral("port opened %1").arg(index));
    };
    return consumers;
}

struct HandOverCase
{
    const char* name;
    int scanStage; // -1: no scan running, else the scan's stage (1: version read)
    bool registerFlag;
    bool playing;
    const char* tx; // "" nothing sent
    std::vector<const char*> chunks;
    bool timesOut; // the transaction timer fires after the chunks
    std::vector<const char*> handed;
};

const HandOverCase handOverCases[] = {
    {"write acknowledged", -1, false, false, "30F005AA", {"FF"}, false, {"play answered"}},
    {"read answered", -1, false, false, "31F0FF", {"123E"}, false, {"play answered"}},
    {"register read answered",
     -1,
     true,
     false,
     "31F0FF",
     {"123E"},
     false,
     {"register read", "play answered"}},
    {"register write acknowledged", -1, true, false, "30F005AA", {"FF"}, false, {"play answered"}},
    {"register read given up",
     -1,
     true,
     false,
     "31F0FF",
     {"123D", "123D", "123D", "123D", "123D", "123D"},
     false,
     {}},
    {"write given up", -1, false, false, "30F005AA", {"00", "00", "00", "00", "00", "00"}, false, {}},
    {"scan write acknowledged", 0, false, false, "30F0FE08", {"FF"}, false, {"scan write answered"}},
    {"scan version read", 1, false, false, "B1F1FF30", {"21003E"}, false, {"scan version read"}},
    {"read in the scan's select stage", 0, false, false, "31F0FF", {"213E"}, false, {}},
    {"scan write given up",
     0,
     false,
     false,
     "30F0FE08",
     {"00", "00", "00", "00", "00", "00"},
     false,
     {"scan gave up"}},
    {"scan read timed out", 1, false, false, "B1F1FF30", {}, true, {"scan gave up"}},
    {"read timed out", -1, false, false, "31F0FF", {}, true, {}},
    {"idle data while playing", -1, false, true, "", {"12"}, false, {"play event end"}},
    {"incomplete reply while playing", -1, false, true, "31F1031F", {"12"}, false, {"play event end"}},
    {"bad reply while playing", -1, false, true, "30F005AA", {"00"}, false, {"play event end"}},
    {"write acknowledged while playing",
     -1,
     false,
     true,
     "30F005AA",
     {"FF"},
     false,
     {"play answered", "play event end, success"}},
    {"scan write acknowledged while playing",
     0,
     false,
     true,
     "30F0FE08",
     {"FF"},
     false,
     {"scan write answered", "play event end"}},
};

class HandOver : public ::testing::TestWithParam<HandOverCase>
{
protected:
    QStringList handed;
    ReceiverRig rig{noting(handed)};
};

TEST_P(HandOver, EachOutcomeGoesToItsConsumerOnly)
{
    const HandOverCase& k = GetParam();
    auto& m = rig.m();
    m.timer_action_state = 1;
    if (k.scanStage >= 0) {
        m.SLAVE_SCAN_MODE = 1;
        m.SLAVE_VER_READ_MODE = k.scanStage;
        m.ACCESS_SLAVE_NUM = 3;
    }
    m.SET_PON = k.playing ? 1 : 0;
    if (*k.tx && k.registerFlag)
        rig.sendRegisterRequest(QLatin1String(k.tx));
    else if (*k.tx)
        rig.send(QLatin1String(k.tx));
    for (const char* chunk : k.chunks)
        rig.receiveHex(chunk);
    if (k.timesOut)
        rig.get<kit::Timer>("Timer1").fire();

    QStringList expected;
    for (const char* name : k.handed)
        expected.append(QLatin1String(name));
    EXPECT_EQ(handed, expected);
    EXPECT_TRUE(rig.pushes.isEmpty()) << "the transport itself pushes nothing of the panels";
}

void PrintTo(const HandOverCase& k, std::ostream* os)
{
    *os << k.name;
}

INSTANTIATE_TEST_SUITE_P(Transport, HandOver, ::testing::ValuesIn(handOverCases));

// The register tab takes the reply as the judge walked it, data and trailer, rather than reading
// the RX field back.
TEST(HandOverRead, TheRegisterReadGetsTheJudgedReplysBytes)
{
    QList<int> handed{-1};
    shared::ReplyConsumers consumers;
    consumers.registerRead = [&handed](shared::AppContext&, const QList<int>& bytes) { handed = bytes; };
    ReceiverRig rig(std::move(consumers));
    rig.sendRegisterRequest(QStringLiteral("31F1FF00"));
    rig.receiveHex("1234AE");
    EXPECT_EQ(handed, (QList<int>{0x12, 0x34, 0xAE}));
}

TEST(HandOverPort, AnOpenedPortIsHandedOnWithItsRow)
{
    QStringList handed;
    ReceiverRig rig(noting(handed));
    auto& ports = rig.get<kit::PopupMenu>("PopupMenu1");
    ports.setEnabled(true);
    ports.open();

    rig.window.fakes.serial.setOpenError(2);
    ports.setListIndex(0);
    EXPECT_TRUE(handed.isEmpty()) << "a port that would not open is not handed on";

    rig.window.fakes.serial.setOpenError(0);
    ports.setListIndex(-1);
    EXPECT_TRUE(handed.isEmpty()) << "no port chosen";
    ports.setListIndex(0);
    EXPECT_EQ(handed, QStringList{QStringLiteral("port opened 0")});
}

} // namespace
