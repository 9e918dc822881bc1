// A recorded SPI / I2C Execute played back through the SPI Push replayer.
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "script/PlayRig.h"
#include "shared/PlayMachine.h"

#include <gtest/gtest.h>

namespace {

const QString ExecuteGroup = QStringLiteral("SPI_panel_and_Push_1");

struct Recorded
{
    QByteArray frame;
    QStringList row;
};

// Records the tab's settings and one Execute, as the user would with recording on, and keeps
// the frame the board received and the Execute row.
Recorded recordExecute(testsupport::PlayRig& rig, bool i2c)
{
    // The function as the pin map leaves it for "SPI only" or "I2C only" on a stand-alone board.
    rig.chooseSpiFunction(i2c);
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.get<kit::PopupMenu>("PopupMenu6").setListIndex(i2c ? 6 : 3);
    rig.get<kit::PopupMenu>("PopupMenu10").setListIndex(3);
    rig.get<kit::PopupMenu>("PopupMenu11").setListIndex(2);
    QStringList fields{QStringLiteral("TextField189"), QStringLiteral("TextField190")};
    if (i2c)
        fields << QStringLiteral("TextField240");
    for (const QString& name : fields) {
        auto& field = rig.form().get<kit::TextField>(name);
        field.setText(QStringLiteral("2C"));
        field.typeKey(QString(QChar(13)));
    }
    rig.get<kit::Label>("Label44").setText(QStringLiteral("4"));
    rig.fakes.board.clearLogs();
    rig.get<kit::PushButton>("PushButton8").push();
    rig.settle();
    rig.m().RECORD_AUTO_PLAY = 0;
    Recorded r;
    r.frame = rig.fakes.board.frames().value(0);
    const int last = rig.script().listCount() - 1;
    for (int column = 0; column < 12; ++column)
        r.row << rig.script().cell(last, column);
    return r;
}

// The Execute rows alone: the settings rows' own replayer restores the tab without sending and
// is not part of this play; the tab still stands as recorded.
void keepExecuteRows(testsupport::PlayRig& rig, const Recorded& r, int copies)
{
    rig.script().deleteAllRows();
    rig.m().Selected_Line = 0;
    for (int i = 0; i < copies; ++i)
        rig.script().addRow(r.row);
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1")); // one pass
    rig.get<kit::Label>("Label44").setText(QStringLiteral("4"));
    rig.fakes.board.clearLogs();
}

} // namespace

TEST(SpiReplay, APlayedExecuteRowSendsTheRecordedFrameAndTheAckMovesThePlayOn)
{
    for (const bool i2c : {false, true}) {
        testsupport::PlayRig rig;
        rig.open();
        const Recorded r = recordExecute(rig, i2c);
        ASSERT_EQ(r.row.value(2), QStringLiteral("SPI_set_execute")) << i2c;
        ASSERT_EQ(r.row.value(10), ExecuteGroup);
        ASSERT_EQ(r.frame, QByteArray::fromHex(i2c ? "3046022C032C7B187C007AAC7E027F213D"
                                                   : "3045022C032C70517101740273A15D"))
            << i2c;

        keepExecuteRows(rig, r, 2);
        rig.click(script::play::PlayControls::PlayAll);
        ASSERT_TRUE(rig.settle());
        const QList<QByteArray> frames = rig.fakes.board.frames();
        ASSERT_EQ(frames.size(), 2) << i2c;
        EXPECT_EQ(frames[0], r.frame) << i2c;
        // The second went out only after the first was acknowledged: the same but for the packet
        // number and so the trailer.
        EXPECT_EQ(frames[1].mid(2, r.frame.size() - 3), r.frame.mid(2, r.frame.size() - 3));
        EXPECT_EQ(frames[1].at(1) & 0x0F, r.frame.at(1) & 0x0F);
        EXPECT_EQ(rig.status(), QStringLiteral("Done all")) << i2c;
        EXPECT_TRUE(rig.messages().isEmpty());
        // Played with recording off, and pressed by program: nothing was added to the script.
        EXPECT_EQ(rig.script().listCount(), 4);
    }
}

TEST(SpiReplay, APlayedExecuteRefusedForItsClockSendsNothingAndEndsThePlay)
{
    for (const bool i2c : {false, true}) {
        testsupport::PlayRig rig;
        rig.open();
        const Recorded r = recordExecute(rig, i2c);
        keepExecuteRows(rig, r, 2);
        rig.get<kit::PopupMenu>("PopupMenu6").setListIndex(0);
        rig.click(script::play::PlayControls::PlayAll);
        ASSERT_TRUE(rig.settle());
        EXPECT_TRUE(rig.fakes.board.frames().isEmpty()) << i2c;
        ASSERT_EQ(rig.messages().size(), 1) << i2c;
        EXPECT_TRUE(
            rig.messages().first().startsWith(QStringLiteral("Clock frequency が選択されていません。")));
        EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
        EXPECT_EQ(rig.context().play.phase(rig.m()), shared::PlayMachine::Phase::Idle);
        EXPECT_EQ(rig.status(), QStringLiteral("Refused #1"));
    }
}
