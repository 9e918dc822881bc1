// Port I/O action rows played back through the PIO Push replayer against the simulated board.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "script/PlayRig.h"
#include "shared/PlayMachine.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

namespace {

using Phase = shared::PlayMachine::Phase;

const QString Group = QStringLiteral("PIO_panel_and_Push_1");
const QString Check = QStringLiteral("CLR_port_check_button");
const QString Value = QStringLiteral("CLR_value_button");
const QString Execute = QStringLiteral("PIO_set_execute");
const QString SetInt = QStringLiteral("Set_Interrupt_PIN");

// gtest builds a new fixture for each test, so every test starts from its own rig with PB5 as
// SetUp() leaves it, marked for editing and on direction row 3.
class PioPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        // PB5 edited on "Out(H)"; the selector on "PORTB", as earlier rows would leave it.
        rig.editPin("PORTB5", 3);
        rig.get<kit::PopupMenu>("PopupMenu13").setListIndex(1);
    }

    // Adds one row per command, all in the same group, then starts the play as a click on PlayAll
    // would and waits for it to end. The board's logs are emptied just before the click, so the
    // frames a test reads afterwards come from the play alone. A failed ASSERT leaves this helper
    // only, and the calling test carries on with its expectations.
    void play(std::initializer_list<QString> commands)
    {
        for (const QString& command : commands)
            rig.addRow(command, Group);
        rig.frame();
        rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
        rig.get<kit::Label>("Label44").setText(QStringLiteral("0"));
        rig.fakes.board.clearLogs();
        rig.click(script::play::PlayControls::PlayAll);
        ASSERT_TRUE(rig.settle());
    }
    Phase phase() { return rig.context().play.phase(rig.m()); }
    kit::CheckBox& pb5() { return *rig.pinControls("PORTB5").edit; }
    kit::PopupMenu& pb5Direction() { return *rig.pinControls("PORTB5").direction; }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(PioPlayTest, ClearRowsGoOnAtOnceAndSendingRowsOnTheirAnswer)
{
    // Of the four rows only Execute and Set Int. send a frame, which is why two frames are
    // expected below.
    play({Value, Execute, SetInt, Check});
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_TRUE(rig.messages().isEmpty());
    // CLR value put PB5 back on "In(P up)" before Execute, CLR check took its mark after Set Int.
    const QList<QByteArray> frames = rig.fakes.board.frames();
    ASSERT_EQ(frames.size(), 2);
    // The pair 2D20 still holds PB5's edit mark (bit 5), because the CLR check row comes after
    // Execute. The pair 2200 holds its cleared direction; without the CLR value row it would be
    // 2220, as in CLRValueWithNoPortShowsItsMessageAndGoesOn.
    EXPECT_EQ(frames[0], testsupport::frame(QByteArray::fromHex("30082D202E002F0022002400260023FF25FF27FF")));
    // The second byte carries the packet digit and is left out of the comparison; the twelve bytes
    // after it are six pairs.
    EXPECT_EQ(frames[1].mid(0, 1) + frames[1].mid(2, 12), QByteArray::fromHex("30"
                                                                              "280029002A00660067006800"));
    EXPECT_EQ(pb5Direction().listIndex(), 0);
    EXPECT_FALSE(pb5().value());
    EXPECT_EQ(phase(), Phase::Idle);
    // Played with recording off: nothing was added.
    EXPECT_EQ(rig.script().listCount(), 6);
}

TEST_F(PioPlayTest, CLRCheckWithNoPortEndsThePlayOnItsRow)
{
    // Row 0 of the selector names no port, which replaces the PORTB choice made in SetUp().
    rig.get<kit::PopupMenu>("PopupMenu13").setListIndex(0);
    play({Check, Execute});
    ASSERT_EQ(rig.messages(),
              QStringList{QStringLiteral("「CLR port」で編集可能状態を解除するPortを選択して下さい。")});
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(rig.status(), QStringLiteral("Refused #1"));
    EXPECT_EQ(phase(), Phase::Idle);
    EXPECT_TRUE(pb5().value());
    // Settling a second time would give a late Execute the chance to reach the board, so the empty
    // frame list shows that the play really stopped.
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
}

// Unlike CLR check, this row does not end the play when no port is selected: its message appears
// and the Execute row after it still sends its frame.
TEST_F(PioPlayTest, CLRValueWithNoPortShowsItsMessageAndGoesOn)
{
    rig.get<kit::PopupMenu>("PopupMenu13").setListIndex(0);
    play({Value, Execute});
    ASSERT_EQ(rig.messages(), QStringList{QStringLiteral("「CLR port」でクリアするPortを選択して下さい。")});
    ASSERT_EQ(rig.fakes.board.frames().size(), 1);
    // Nothing was cleared: PB5 went out on "Out(H)".
    EXPECT_EQ(rig.fakes.board.frames().first(),
              testsupport::frame(QByteArray::fromHex("30082D202E002F0022202400260023FF25FF27FF")));
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

TEST_F(PioPlayTest, ARefusedExecuteEndsThePlay)
{
    // The slave role with no slave selected is the state in which Execute is refused. Set Int.
    // would still be sent in that state, so the empty frame list shows that the refusal ended the
    // play before the second row.
    rig.slaveRole(0);
    play({Execute, SetInt});
    ASSERT_EQ(rig.messages().size(), 1);
    EXPECT_TRUE(rig.messages().first().startsWith(QStringLiteral("ライト・アクセス先がスレーブMCU")));
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(phase(), Phase::Idle);
    EXPECT_EQ(rig.status(), QStringLiteral("Refused #1"));
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton14").enabled());
}

TEST_F(PioPlayTest, RecordedExecuteAndSetIntPlayTheSameWritesAgain)
{
    // These three settings move the writes away from their defaults, so that the comparison at the
    // end covers more than a board left untouched.
    rig.get<kit::PopupMenu>("PopupMenu66").setListIndex(4);
    rig.pinControls("PORTC2").interrupt->setValue(true);
    rig.editPin("PORTD0", 2);
    rig.fakes.board.clearLogs();

    rig.recordOn();
    rig.get<kit::PushButton>("PushButton14").push();
    ASSERT_TRUE(rig.settle());
    rig.get<kit::PushButton>("PushButton16").push();
    ASSERT_TRUE(rig.settle());
    // Recording has to be off before the play, or the played rows could be recorded again.
    rig.m().RECORD_AUTO_PLAY = 0;
    const QList<testsupport::SimBoard::RegisterWrite> recorded = rig.fakes.board.writes();
    // Fifteen writes are Execute's nine register pairs and the six of Set Int.
    ASSERT_EQ(recorded.size(), 15);
    ASSERT_EQ(rig.script().listCount(), 2);
    QStringList rows;
    for (int r = 0; r < 2; ++r) {
        rows << rig.script().cell(r, script::record::Command);
        EXPECT_EQ(rig.script().cell(r, script::record::ComGrNo), Group);
    }
    EXPECT_EQ(rows, (QStringList{Execute, SetInt}));

    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    rig.fakes.board.clearLogs();
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    // Whole write lists are compared, so order, registers and values must all match the recording.
    EXPECT_EQ(rig.fakes.board.writes(), recorded);
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_TRUE(rig.messages().isEmpty());
}
