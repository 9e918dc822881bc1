// A played Connect row, as a recording begun before Connect holds it, against the simulated board:
// which port it leaves open, what the board receives and how the play ends, pass after pass.
#include "kit/Label.h"
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "support/Frame.h"
#include "transport/TransportTexts.h"

#include <gtest/gtest.h>

namespace {

const QString McuPush = QStringLiteral("MCU_panel_and_Push_1");
const QString RegSet = QStringLiteral("REG_panel_and_Push_2");
const QByteArray Probe = testsupport::frame(QByteArray::fromHex("31F0FF"));

enum class Before
{
    FreshRun,            // nothing connected yet: the row is the run's first Connect
    SamePort,            // its port connected by hand, the version shown
    OtherPort,           // another port connected by hand, the version shown
    PortFails,           // a fresh run whose port does not open
    NoBoard,             // a fresh run with nothing answering on the port
    NotListed,           // recorded where the board was the second port, played where one port is listed
    AttachedLater,       // a fresh run whose board is plugged in after the program started
    SecondAttachedLater, // as NotListed, with the board's port plugged in after the program started
};

// The port the recorded Connect row names: the board's place in the list.
int boardPort(Before before)
{
    return before == Before::NotListed || before == Before::SecondAttachedLater ? 1 : 0;
}

struct Case
{
    const char* name;
    Before before;
    int passes;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

class ConnectReplayTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        const QStringList both{QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1")};
        const Before before = GetParam().before;
        if (before == Before::AttachedLater)
            rig.fakes.serial.setPortNames({});
        else if (before == Before::NotListed || before == Before::SecondAttachedLater)
            rig.fakes.serial.setPortNames({both.first()});
        else
            rig.fakes.serial.setPortNames(both);
        rig.AppRig::open();
        // Attached with the window open, the popup's list not opened since.
        if (before == Before::AttachedLater)
            rig.fakes.serial.setPortNames({both.first()});
        else if (before == Before::SecondAttachedLater)
            rig.fakes.serial.setPortNames(both);
        rig.get<kit::RadioButton>("RadioButton11").setValue(true); // StandAlone MCU ( AVR )
    }

    // Connect by hand, the version probe sent and answered.
    void connectByHand(int port)
    {
        rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(port);
        rig.get<kit::Timer>("Timer1").fire();
        ASSERT_TRUE(rig.settle());
        ASSERT_EQ(version(), QStringLiteral("2.0"));
        rig.fakes.board.clearLogs();
    }

    // The rows of a recording begun before Connect: the role, Connect to the port at `port`, then
    // one register write, 0x05 := A5.
    void recordedScript(int port)
    {
        rig.addRow(QStringLiteral("StandAlone_MCU_AVR"), QStringLiteral("MCU_panel_and_Push_0"));
        rig.addRow(QStringLiteral("Slect_USB_device"), McuPush, QString::number(port));
        rig.addRow(QStringLiteral("IREG_05_access_on"), RegSet);
        rig.addRow(QStringLiteral("IREG_05_data_set"), RegSet, QStringLiteral("A5"));
        rig.addRow(QStringLiteral("IREG_operation_is_WR"), RegSet);
        rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("REG_panel_and_Push_1"));
    }

    // Plays every pass as ↺ does, firing the transaction timer whenever it runs with nothing on its
    // way from the board; false when the play stalls with nothing left that could move it on.
    bool play(int passes)
    {
        rig.frame();
        rig.get<kit::TextField>("TextField76").setText(QString::number(passes));
        rig.click(script::play::PlayControls::PlayAll);
        auto& timer = rig.get<kit::Timer>("Timer1");
        for (int i = 0; i < 100; ++i) {
            if (!rig.settle())
                return false;
            if (rig.m().SET_PON != 1)
                return true;
            if (!timer.isRunning())
                return false;
            timer.fire();
        }
        return false;
    }

    QString version() { return rig.get<kit::Label>("Label10").text(); }
    int probes() { return int(rig.fakes.board.frames().count(Probe)); }

    testsupport::PlayRig rig;
};

TEST_P(ConnectReplayTest, PlaysOnFromTheRowAndSendsEachRequestOnce)
{
    const Case c = GetParam();
    if (c.before == Before::SamePort)
        connectByHand(0);
    else if (c.before == Before::OtherPort)
        connectByHand(1);
    else if (c.before == Before::PortFails)
        rig.fakes.serial.setOpenError(2);
    else if (c.before == Before::NoBoard)
        rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
    recordedScript(boardPort(c.before));

    ASSERT_TRUE(play(c.passes)) << rig.status().toStdString();

    using W = testsupport::SimBoard::RegisterWrite;
    if (c.before == Before::PortFails) {
        // The Connect row's message, then the play ends on that row; nothing reaches the board.
        ASSERT_EQ(rig.messages().size(), 1);
        EXPECT_TRUE(rig.messages().first().startsWith(QStringLiteral("Couldn't open the device: 2")));
        EXPECT_EQ(rig.status(), QStringLiteral("Refused #2"));
        EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
        EXPECT_EQ(version(), QStringLiteral("X.X"));
        return;
    }
    if (c.before == Before::NotListed) {
        // Said which place the row names and how many ports there are; the play ends on the row,
        // no port opened and nothing sent.
        const QString cr(QChar(13));
        EXPECT_EQ(
            rig.messages(),
            QStringList{QStringLiteral("Couldn't open the device: the Connect row names place 1 in the port "
                                       "list, counted from 0, but the list holds 1 port.") +
                        cr + cr +
                        QStringLiteral("Nothing was sent. Attach the board, or set the row's Val1 to its "
                                       "place in the list.")});
        EXPECT_EQ(rig.status(), QStringLiteral("Refused #2"));
        EXPECT_EQ(rig.fakes.serial.openCount(), 0);
        EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
        EXPECT_EQ(version(), QStringLiteral("X.X"));
        return;
    }
    if (c.before == Before::NoBoard) {
        // The probe is a read like any other: sent again ten times, then given up, ending the play.
        EXPECT_EQ(probes(), 11);
        EXPECT_EQ(rig.fakes.board.frames().size(), 11);
        EXPECT_EQ(rig.messages(), QStringList{transport::TransportTexts::readUnansweredMessage()});
        EXPECT_EQ(rig.status(), QStringLiteral("ER #2"));
        EXPECT_EQ(version(), QStringLiteral("X.X"));
        return;
    }
    EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.fakes.serial.openedIndex(), boardPort(c.before));
    // Only the run's first Connect asks for the version, and its reply carried the play on.
    const bool freshRun = c.before != Before::SamePort && c.before != Before::OtherPort;
    EXPECT_EQ(probes(), freshRun ? 1 : 0);
    if (freshRun) {
        ASSERT_FALSE(rig.fakes.board.frames().isEmpty());
        EXPECT_EQ(rig.fakes.board.frames().first(), Probe);
    }
    EXPECT_EQ(rig.fakes.board.writes(), QList<W>(c.passes, W{0x05, 0xA5}));
    EXPECT_EQ(version(), QStringLiteral("2.0"));
}

INSTANTIATE_TEST_SUITE_P(
    ConnectRows, ConnectReplayTest,
    ::testing::Values(
        Case{"FirstConnectOnce", Before::FreshRun, 1}, Case{"FirstConnectThrice", Before::FreshRun, 3},
        Case{"PortOpenOnce", Before::SamePort, 1}, Case{"PortOpenThrice", Before::SamePort, 3},
        Case{"OtherPortOnce", Before::OtherPort, 1}, Case{"OtherPortThrice", Before::OtherPort, 3},
        Case{"PortFailsOnce", Before::PortFails, 1}, Case{"PortFailsThrice", Before::PortFails, 3},
        Case{"NoBoardOnce", Before::NoBoard, 1}, Case{"NoBoardThrice", Before::NoBoard, 3},
        Case{"NotListedOnce", Before::NotListed, 1}, Case{"NotListedThrice", Before::NotListed, 3},
        Case{"AttachedLaterOnce", Before::AttachedLater, 1},
        Case{"AttachedLaterThrice", Before::AttachedLater, 3},
        Case{"SecondAttachedLaterOnce", Before::SecondAttachedLater, 1},
        Case{"SecondAttachedLaterThrice", Before::SecondAttachedLater, 3}),
    caseName);

} // namespace
