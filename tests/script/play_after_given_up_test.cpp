#include "script/PlayRig.h"
#include "support/PacedBoard.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::PacedBoard;

// A play started right after a read was given up by CLR log, its reply still on its way from a
// board that answers in order, at its own pace: every row goes out once, after the owed reply.
struct SlowBoard
{
    const char* name;
    PacedBoard::Pace pace;
};

class PlayAfterGivenUp : public ::testing::TestWithParam<SlowBoard>
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.m().timer_action_state = 1;
        rig.get<kit::Timer>("Timer1").stop();
        rig.fakes.serial.clearWritten();
    }
    void send(const char* tx)
    {
        rig.get<kit::TextField>("TextField1").setText(QLatin1String(tx));
        rig.get<kit::PushButton>("PushButton1").push();
    }
    // The board's bytes as they come, the play's turns taken between them, the time-outs run out
    // when nothing more comes.
    void runToEnd(PacedBoard& line)
    {
        line.afterEach = [this] {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !rig.context().play.resumePending(); }, 1000));
        };
        auto& timer = rig.get<kit::Timer>("Timer1");
        for (int round = 0; round < 8; ++round) {
            line.runAll();
            if (rig.m().SET_PON != 1 || !timer.isRunning())
                return;
            timer.fire();
        }
    }
    testsupport::PlayRig rig;
};

TEST_P(PlayAfterGivenUp, EveryRowGoesOutOnce)
{
    PacedBoard line(rig.fakes.serial, rig.fakes.clock, GetParam().pace);
    line.letRealTimePass(120);
    for (int i = 0; i < 3; ++i)
        rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("REG_panel_and_Push_1"));
    rig.selectForWrite(0x05, QStringLiteral("A5"));
    rig.frame();

    send("31F0FF");
    line.run(800);
    rig.get<kit::PushButton>("PushButton2").push();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    rig.click(script::play::PlayControls::PlayAll);
    runToEnd(line);

    EXPECT_EQ(rig.fakes.board.writes().size(), 3) << "one write a row";
    EXPECT_EQ(rig.fakes.board.frames().size(), 4);
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Play, PlayAfterGivenUp,
    ::testing::Values(SlowBoard{"ReadAnsweredAfter3sThenEachRow150msLater", {150, 0, 0, 3000}},
                      SlowBoard{"ReadAnsweredAfter3sThenEachRow300msLater", {300, 0, 0, 3000}},
                      SlowBoard{"EveryByteAlone500msApart", {0, 500, 0, 1000}},
                      SlowBoard{"EveryByteAlone1sApart", {0, 1000, 0, 1000}}),
    [](const ::testing::TestParamInfo<SlowBoard>& info) { return std::string(info.param.name); });

} // namespace
