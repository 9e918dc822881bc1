// Recorded Analog Execute and Stop rows played back through the ADC Push replayer.
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "script/PlayRig.h"
#include "shared/PlayMachine.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

namespace {

struct Recorded
{
    QList<QByteArray> frames;
    QList<QStringList> rows; // the Execute and Stop rows
};

QStringList rowAt(testsupport::PlayRig& rig, int r)
{
    QStringList cells;
    for (int column = 0; column < 12; ++column)
        cells << rig.script().cell(r, column);
    return cells;
}

// Sets the panel up and presses Execute, then Stop, with recording on.
Recorded recordStartAndStop(testsupport::PlayRig& rig)
{
    // Execute as the pin map leaves it once the converter has its pins.
    rig.get<kit::PushButton>("PushButton6").setEnabled(true);
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.get<kit::PopupMenu>("PopupMenu7").setListIndex(3);
    rig.get<kit::PopupMenu>("PopupMenu8").setListIndex(5);
    rig.get<kit::PopupMenu>("PopupMenu5").setListIndex(4);
    rig.get<kit::RadioButton>("RadioButton5").setValue(true);
    rig.get<kit::RadioButton>("RadioButton8").setValue(true);
    rig.get<kit::Slider>("Slider2").setValue(200);
    rig.get<kit::Label>("Label44").setText(QStringLiteral("4"));
    rig.fakes.board.clearLogs();
    Recorded r;
    for (const char* button : {"PushButton6", "PushButton4"}) {
        rig.get<kit::PushButton>(button).push();
        rig.settle();
        r.rows << rowAt(rig, rig.script().listCount() - 1);
    }
    r.frames = rig.fakes.board.frames();
    rig.m().RECORD_AUTO_PLAY = 0;
    return r;
}

void keepRows(testsupport::PlayRig& rig, const Recorded& r)
{
    rig.script().deleteAllRows();
    rig.m().Selected_Line = 0;
    for (const QStringList& row : r.rows)
        rig.script().addRow(row);
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1")); // one pass
    rig.get<kit::Label>("Label44").setText(QStringLiteral("4"));
    rig.fakes.board.clearLogs();
}

} // namespace

TEST(AdcReplay, PlayedStartAndStopRowsSendTheRecordedFramesOneAckAtATime)
{
    testsupport::PlayRig rig;
    rig.open();
    const Recorded r = recordStartAndStop(rig);
    ASSERT_EQ(r.frames.size(), 2);
    EXPECT_EQ(r.frames[0], testsupport::frame(QByteArray::fromHex("304960C2643F3A373C023D043E02201121046203"
                                                                  "61EF")));
    // The stop carries the packet number the acknowledgement of the start left.
    EXPECT_EQ(r.frames[1].size(), 5);
    EXPECT_EQ(r.frames[1].mid(2, 2), QByteArray::fromHex("6100"));
    ASSERT_EQ(r.rows[0].value(2), QStringLiteral("ADC_conv_start"));
    ASSERT_EQ(r.rows[1].value(2), QStringLiteral("ADC_conv_stop"));
    EXPECT_EQ(r.rows[0].value(10), QStringLiteral("ADC_panel_and_Push_1"));

    keepRows(rig, r);
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    const QList<QByteArray> frames = rig.fakes.board.frames();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0], r.frames[0]);
    // Sent only after the first was acknowledged: the same but for the packet number and so the
    // trailer.
    EXPECT_EQ(frames[1].left(1) + frames[1].mid(2, 2), r.frames[1].left(1) + r.frames[1].mid(2, 2));
    EXPECT_EQ(frames[1].at(1) & 0x0F, 0);
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rig.script().listCount(), 4);
}

TEST(AdcReplay, ARefusedPlayedStartEndsThePlayOnItsRow)
{
    testsupport::PlayRig rig;
    rig.open();
    const Recorded r = recordStartAndStop(rig);
    keepRows(rig, r);
    // Faster than the converter can keep up with: refused, nothing sent.
    rig.get<kit::Slider>("Slider2").setValue(255);
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
    ASSERT_EQ(rig.messages().size(), 1);
    EXPECT_TRUE(rig.messages().first().startsWith(QStringLiteral("ADC fs = 62.5[KHz]")));
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(rig.context().play.phase(rig.m()), shared::PlayMachine::Phase::Idle);
    EXPECT_EQ(rig.status(), QStringLiteral("Refused #1"));
}
