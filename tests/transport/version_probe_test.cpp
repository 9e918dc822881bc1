// The version probe a second after the run's first Connect, with a request of the user's or of a
// play made within that second, answered or never: each is a request of its own, on the line one
// after the other.
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "shared/AppContext.h"
#include "support/Frame.h"
#include "transport/TransportTexts.h"
#include "ui/main_window/WindowPages.h"

#include <gtest/gtest.h>

namespace {

const QByteArray Probe = testsupport::frame(QByteArray::fromHex("31F0FF"));
const QString RegSet = QStringLiteral("REG_panel_and_Push_2");
const QString RegPush = QStringLiteral("REG_panel_and_Push_1");

constexpr qint64 HalfSecond = 30; // ticks

enum class Request
{
    PlayWrite,       // ↺ on a script writing 0x05 := A5
    ExecuteRead,     // the "REGs" tab's Execute, reading register 0x05
    ExecuteWrite,    // the same Execute writing 0x05 := A5
    SendWrite,       // "Send" of a typed write, 0x06 := BB
    SendAtConnectRow // the same "Send" while a play waits at its first row, a Connect
};

struct Case
{
    const char* name;
    Request request;
    bool answered;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

class VersionProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.AppRig::open();
        rig.fakes.board.setVersion(0x21);
        rig.fakes.board.setRegister(0x05, 0x5C);
    }
    void connect()
    {
        auto& port = rig.get<kit::PopupMenu>("PopupMenu1");
        port.setEnabled(true);
        port.setListIndex(0);
    }
    void writeRows()
    {
        rig.addRow(QStringLiteral("IREG_05_access_on"), RegSet);
        rig.addRow(QStringLiteral("IREG_05_data_set"), RegSet, QStringLiteral("A5"));
        rig.addRow(QStringLiteral("IREG_operation_is_WR"), RegSet);
        rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), RegPush);
    }
    void play()
    {
        rig.frame();
        rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
        rig.click(script::play::PlayControls::PlayAll);
    }
    void send(const char* text)
    {
        rig.get<kit::TextField>("TextField1").setText(QLatin1String(text));
        rig.get<kit::PushButton>("PushButton1").push();
    }
    // Lets the board answer and the transaction timer run out, period after period on the clock,
    // until nothing is left running; false when it never comes to rest.
    bool runOut()
    {
        auto& timer = rig.get<kit::Timer>("Timer1");
        for (int i = 0; i < 100; ++i) {
            if (!rig.settle())
                return false;
            if (!timer.isRunning())
                return true;
            rig.fakes.clock.advance((qint64(timer.period()) * 60 + 999) / 1000);
            timer.fire();
        }
        return false;
    }
    QString version() { return rig.get<kit::Label>("Label10").text(); }
    const QList<QByteArray>& frames() { return rig.fakes.board.frames(); }

    testsupport::PlayRig rig;
};

class VersionProbeSecond : public VersionProbeTest, public ::testing::WithParamInterface<Case>
{
};

TEST_P(VersionProbeSecond, GoesOnceAfterTheRequestMadeInItsSecond)
{
    const Case k = GetParam();
    const QByteArray subject =
        testsupport::frame(QByteArray::fromHex(k.request == Request::PlayWrite      ? "30F005A5"
                                               : k.request == Request::ExecuteRead  ? "31F005"
                                               : k.request == Request::ExecuteWrite ? "30F005A5"
                                                                                    : "30F006BB"));
    // Unanswered, a read is sent again ten times, each try unanswered too.
    const int tries = k.answered || k.request != Request::ExecuteRead ? 1 : 11;
    for (int i = 0; !k.answered && i < tries; ++i)
        rig.fakes.board.injectOnce(testsupport::SimBoard::Fault::noAnswer());

    if (k.request == Request::SendAtConnectRow) {
        rig.addRow(QStringLiteral("Slect_USB_device"), QStringLiteral("MCU_panel_and_Push_1"),
                   QStringLiteral("0"));
        writeRows();
        play();
        ASSERT_TRUE(rig.settle());
        ASSERT_TRUE(frames().isEmpty()) << "the play waits at its Connect row for the probe";
    } else {
        connect();
        if (k.request == Request::PlayWrite)
            writeRows();
    }
    rig.fakes.clock.advance(HalfSecond);
    auto& timer = rig.get<kit::Timer>("Timer1");
    switch (k.request) {
    case Request::PlayWrite:
        play();
        break;
    case Request::ExecuteRead:
    case Request::ExecuteWrite:
        if (k.request == Request::ExecuteWrite)
            rig.context().pages->registers.rows[0x05].value->setText(QStringLiteral("A5"));
        rig.context().pages->registers.rows[0x05].select->setValue(true);
        rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(k.request == Request::ExecuteRead ? 2 : 1);
        rig.get<kit::PushButton>("PushButton9").push();
        break;
    case Request::SendWrite:
    case Request::SendAtConnectRow:
        send("30F006BB");
        break;
    }
    ASSERT_FALSE(frames().isEmpty());
    ASSERT_EQ(frames().first(), subject) << "the request goes out at once, in the probe's second";
    if (k.answered) {
        ASSERT_TRUE(rig.settle());
        // Its reply judged, the probe waits out what is left of its second.
        ASSERT_TRUE(timer.isRunning());
        EXPECT_EQ(timer.period(), 500);
    }
    ASSERT_TRUE(runOut());

    // Once, after the request, which went out as often as a request of its kind does.
    EXPECT_EQ(frames().count(Probe), 1);
    EXPECT_EQ(frames().count(subject), tries);
    ASSERT_GE(frames().size(), tries + 1);
    EXPECT_EQ(frames().at(tries), Probe);
    EXPECT_EQ(version(), QStringLiteral("2.1"));
    EXPECT_EQ(rig.m().timer_action_state, 1);

    QStringList messages;
    if (!k.answered)
        messages << (k.request == Request::ExecuteRead ? transport::TransportTexts::readUnansweredMessage()
                                                       : transport::TransportTexts::writeTimedOutMessage());
    EXPECT_EQ(rig.messages(), messages);

    // The probe's reply is no register's.
    const QString registerShown = rig.context().pages->registers.rows[0x05].value->text();
    if (k.request == Request::ExecuteRead) {
        EXPECT_EQ(registerShown, k.answered ? QStringLiteral("5C") : QStringLiteral("00"));
    }
    if (k.request == Request::ExecuteWrite) {
        EXPECT_EQ(registerShown, QStringLiteral("A5"));
    }
    if (k.request == Request::PlayWrite) {
        EXPECT_EQ(rig.status(), k.answered ? QStringLiteral("Done all") : QStringLiteral("ZR #4"));
    }
    if (k.request == Request::SendAtConnectRow) {
        // The user's request was beside the play: the play went on on the probe's reply alone.
        EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
        ASSERT_EQ(frames().size(), 3);
        EXPECT_EQ(frames().at(2).toHex().mid(4, 4), QByteArray("05a5"))
            << "the play's write, after the probe";
    }
}

INSTANTIATE_TEST_SUITE_P(ProbeSecond, VersionProbeSecond,
                         ::testing::Values(Case{"PlayWriteAnswered", Request::PlayWrite, true},
                                           Case{"PlayWriteNeverAnswered", Request::PlayWrite, false},
                                           Case{"ExecuteReadAnswered", Request::ExecuteRead, true},
                                           Case{"ExecuteReadNeverAnswered", Request::ExecuteRead, false},
                                           Case{"ExecuteWriteAnswered", Request::ExecuteWrite, true},
                                           Case{"ExecuteWriteNeverAnswered", Request::ExecuteWrite, false},
                                           Case{"SendAnswered", Request::SendWrite, true},
                                           Case{"SendNeverAnswered", Request::SendWrite, false},
                                           Case{"SendAtConnectRowAnswered", Request::SendAtConnectRow, true},
                                           Case{"SendAtConnectRowNeverAnswered", Request::SendAtConnectRow,
                                                false}),
                         caseName);

TEST_F(VersionProbeTest, APlayedRowAfterItsSecondWaitsBehindIt)
{
    connect();
    writeRows();
    rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), RegPush);
    play();
    ASSERT_EQ(frames().size(), 1);
    // The play's first write is answered after the probe's second: the probe goes before the
    // play's next request, which follows its reply.
    rig.fakes.clock.advance(2 * 60);
    ASSERT_TRUE(runOut());
    ASSERT_EQ(frames().size(), 3);
    EXPECT_EQ(frames().at(1), Probe);
    for (const int k : {0, 2})
        EXPECT_EQ(frames().at(k).toHex().mid(4, 4), QByteArray("05a5")) << k;
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(version(), QStringLiteral("2.1"));
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST_F(VersionProbeTest, ThroughTheMasterItShowsTheVersionUnderThePacketNumberOfItsTurn)
{
    rig.get<kit::RadioButton>("RadioButton10").setValue(true, kit::Fire::Never); // Master MCU ( RasPi )
    connect();
    rig.fakes.clock.advance(HalfSecond);
    send("30F006BB");
    ASSERT_TRUE(runOut());
    // The request before it took packet number F: the probe carries 0.
    ASSERT_EQ(frames().size(), 2);
    EXPECT_EQ(frames().at(1), testsupport::frame(QByteArray::fromHex("B101FF00")));
    EXPECT_EQ(version(), QStringLiteral("2.1"));
    EXPECT_TRUE(rig.messages().isEmpty());
}

} // namespace
