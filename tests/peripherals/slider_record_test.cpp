// Values set with the timer and sampling-cycle sliders, recorded: a move of the user's records its
// field's row once it is over, and a play gives the value back to the slider, its field and the
// board.
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/SegmentedControl.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "script/PlayRig.h"

#include <gtest/gtest.h>

#include <QSlider>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::PlayRig;

const QString MotorSetting = QStringLiteral("PWM_panel_and_Push_0");
const QString AdcSetting = QStringLiteral("ADC_panel_and_Push_0");

// "PWM / Motor" with the divider chosen ("1/1024").
void pwmPanel(PlayRig& rig)
{
    rig.get<kit::PopupMenu>("PopupMenu4").setListIndex(5);
}

// "Analog" in burst mode on channel 2 into IREG[4], with the divider chosen ("1/256").
void analogPanel(PlayRig& rig)
{
    rig.get<kit::PopupMenu>("PopupMenu7").setListIndex(3);
    rig.get<kit::PopupMenu>("PopupMenu8").setListIndex(5);
    rig.get<kit::PopupMenu>("PopupMenu5").setListIndex(4);
    rig.get<kit::RadioButton>("RadioButton5").setValue(true);
    rig.get<kit::RadioButton>("RadioButton8").setValue(true);
}

struct SliderCase
{
    const char* slider;
    const char* field;
    const char* command; // the row the field's entry records
    const QString& group;
    const char* execute;
    void (*panel)(PlayRig&);
    int middle; // a slider value about halfway
};

void PrintTo(const SliderCase& c, std::ostream* os)
{
    *os << c.slider;
}

const SliderCase sliders[] = {
    {"Slider1", "TextField4", "OCR1A_for_Motor_PWM_set", MotorSetting, "PushButton5", &pwmPanel, 32640},
    {"Slider3", "TextField81", "OCR1B_for_Motor_PWM_set", MotorSetting, "PushButton5", &pwmPanel, 32640},
    {"Slider2", "TextField7", "OCR0A_for_ADC_set", AdcSetting, "PushButton6", &analogPanel, 200},
};

// The program connected in the stand-alone role with the pin map "PWM only", the case's panel set
// up.
class SliderRecordTest : public ::testing::TestWithParam<SliderCase>
{
protected:
    void SetUp() override
    {
        rig.open();
        ASSERT_TRUE(rig.chooseRole("RadioButton11"));
        ASSERT_TRUE(rig.choosePinMap(3));
        GetParam().panel(rig);
        rig.fakes.board.clearLogs();
    }

    kit::Slider& slider() { return rig.get<kit::Slider>(GetParam().slider); }
    QString field() { return rig.get<kit::TextField>(GetParam().field).text(); }
    // Execute pressed with the packet number 4, its request answered.
    void execute()
    {
        rig.packet(4);
        rig.get<kit::PushButton>(GetParam().execute).push();
        ASSERT_TRUE(rig.settle());
    }
    // Command and Val1 of every script row.
    QStringList rows()
    {
        QStringList out;
        for (int r = 0; r < rig.script().listCount(); ++r)
            out << rig.script().cell(r, script::record::Command) + QLatin1Char('=') +
                       rig.script().cell(r, script::record::Val1);
        return out;
    }
    QString row(const QString& val1) { return QLatin1String(GetParam().command) + QLatin1Char('=') + val1; }
    // Execute pressed and recording switched off; then the slider dragged to 0 unrecorded and the
    // whole script played, which sends what the recording sent.
    void executeAndPlayBack()
    {
        execute();
        rig.m().RECORD_AUTO_PLAY = 0;
        const QList<QByteArray> recorded = rig.fakes.board.frames();
        ASSERT_EQ(recorded.size(), 1);

        ASSERT_TRUE(rig.drag(GetParam().slider, {0}));
        rig.fakes.board.clearLogs();
        rig.packet(4);
        ASSERT_TRUE(rig.playAll());
        EXPECT_EQ(rig.fakes.board.frames(), recorded);
    }

    PlayRig rig;
};

} // namespace

TEST_P(SliderRecordTest, ARecordedSliderMovePlaysBackToTheBoard)
{
    const SliderCase& c = GetParam();
    rig.recordOn();
    ASSERT_TRUE(rig.drag(c.slider, {c.middle / 4, c.middle / 2, c.middle}));
    const QString set = field();
    execute();
    rig.m().RECORD_AUTO_PLAY = 0;
    const QList<QByteArray> recorded = rig.fakes.board.frames();
    ASSERT_EQ(recorded.size(), 1);
    ASSERT_EQ(rig.script().listCount(), 2);
    EXPECT_EQ(rows().first(), row(set));
    EXPECT_EQ(rig.script().cell(0, script::record::ComGrNo), c.group);

    // Back to its start, unrecorded: Execute would send another value now.
    ASSERT_TRUE(rig.drag(c.slider, {c.middle / 2, 0}));
    ASSERT_NE(field(), set);
    ASSERT_EQ(rig.script().listCount(), 2);

    rig.fakes.board.clearLogs();
    rig.packet(4);
    ASSERT_TRUE(rig.playAll());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.fakes.board.frames(), recorded);
    EXPECT_EQ(slider().value(), c.middle);
    EXPECT_EQ(field(), set);
}

// While the slider is dragged nothing is recorded; once it is let go, one row with the value where
// it was let go. Each page key pressed on it records its own row; what the program sets records
// none.
TEST_P(SliderRecordTest, EachMoveRecordsOneRowWithTheValueItLeft)
{
    const SliderCase& c = GetParam();
    rig.recordOn();
    auto& s = slider();
    auto& widget = *static_cast<QSlider*>(s.widget());
    widget.setSliderDown(true);
    // Back and forth, never past where it is let go (so OCR1B follows OCR1A alone).
    for (const int value : {c.middle * 2 / 3, c.middle / 3, c.middle - 9, c.middle}) {
        widget.setSliderPosition(value);
        ASSERT_EQ(rig.script().listCount(), 0) << "mid-drag at " << value;
    }
    widget.setSliderDown(false);
    ASSERT_EQ(rows(), QStringList{row(field())});
    const QString letGo = field();

    ASSERT_TRUE(rig.press(c.slider, Qt::Key_PageUp));
    EXPECT_EQ(s.value(), c.middle + 20) << "a page";
    const QString firstStep = field();
    ASSERT_TRUE(rig.press(c.slider, Qt::Key_PageUp));
    EXPECT_EQ(rows(), (QStringList{row(letGo), row(firstStep), row(field())}));
    EXPECT_NE(firstStep, letGo);
    EXPECT_NE(firstStep, field());

    // The field's entry moves the slider by program: its own row alone.
    rig.script().deleteAllRows();
    rig.m().Selected_Line = 0;
    rig.enter(c.field, QStringLiteral("100"));
    EXPECT_EQ(rows(), QStringList{row(field())});
    s.setValue(c.middle / 5);
    s.setValue(c.middle / 7, kit::Fire::Always);
    EXPECT_EQ(rig.script().listCount(), 1);
}

// A text typed into the slider's field without Return, then a page on the slider: the text goes in
// first, with its row, and the page steps from it, as after its Return; a play gives the same.
TEST_P(SliderRecordTest, AMoveTakesTheTextTypedInItsFieldFirst)
{
    const SliderCase& c = GetParam();
    rig.recordOn();
    rig.type(c.field, QStringLiteral("100"));
    ASSERT_TRUE(rig.press(c.slider, Qt::Key_PageUp));
    EXPECT_EQ(field(), QStringLiteral("80"));
    EXPECT_EQ(rows(), (QStringList{row(QStringLiteral("100")), row(QStringLiteral("80"))}));
    ASSERT_NO_FATAL_FAILURE(executeAndPlayBack());
    EXPECT_EQ(field(), QStringLiteral("80"));
}

// The arrows and the wheel leave the slider where it is. A page key held down steps on every repeat
// and records one row once it is let go, which a play gives back to the slider, its field and the
// board.
TEST_P(SliderRecordTest, AHeldPageKeyRecordsOneRowWhenLetGo)
{
    const SliderCase& c = GetParam();
    const int start = c.middle / 2;
    ASSERT_TRUE(rig.drag(c.slider, {start}));
    rig.recordOn();
    static_cast<QSlider*>(slider().widget())->setFocus();
    const QString before = field();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up})
        ASSERT_TRUE(rig.press(c.slider, key));
    rig.wheel(c.slider);
    EXPECT_EQ(slider().value(), start);
    EXPECT_EQ(field(), before);
    EXPECT_EQ(rig.script().listCount(), 0);

    ASSERT_TRUE(rig.holdKey(c.slider, Qt::Key_PageUp, 3));
    EXPECT_EQ(slider().value(), start + 80);
    EXPECT_EQ(rig.script().listCount(), 0) << "held";
    rig.letGoKey(c.slider, Qt::Key_PageUp);
    const QString set = field();
    ASSERT_EQ(rows(), QStringList{row(set)});
    ASSERT_NO_FATAL_FAILURE(executeAndPlayBack());
    EXPECT_EQ(slider().value(), start + 80);
    EXPECT_EQ(field(), set);
}

// Under X11 a held page key may repeat unmarked, a release and a press sharing a time at each step:
// still one row for each time it is held, with the value it was let go at.
TEST_P(SliderRecordTest, APageKeyRepeatingUnmarkedRecordsOneRowPerHold)
{
    const SliderCase& c = GetParam();
    const int start = c.middle / 4;
    ASSERT_TRUE(rig.drag(c.slider, {start}));
    rig.recordOn();
    QStringList held;
    for (const int repeats : {2, 4, 1}) {
        ASSERT_TRUE(rig.holdKeyUnmarked(c.slider, Qt::Key_PageUp, repeats));
        EXPECT_EQ(rig.script().listCount(), held.size()) << "held";
        ASSERT_TRUE(rig.letGoUnmarkedKey(c.slider, Qt::Key_PageUp));
        held << row(field());
        EXPECT_EQ(rows(), held);
    }
    EXPECT_EQ(slider().value(), start + 10 * 20) << "every press and repeat steps";
}

// A key tapped just before the recording switch is clicked: the move is over before the switch acts,
// so a recording it starts holds no row of it and one it ends does.
TEST_P(SliderRecordTest, AKeyLetGoJustBeforeTheRecordingSwitchStaysOnItsOwnSide)
{
    const SliderCase& c = GetParam();
    ASSERT_TRUE(rig.drag(c.slider, {c.middle / 4}));
    auto& recording = rig.get<kit::SegmentedControl>("SegmentedControl3");
    for (const int click : {0, 1}) {
        SCOPED_TRACE(click == 0 ? "on" : "off");
        ASSERT_TRUE(rig.holdKeyUnmarked(c.slider, Qt::Key_PageUp, 0));
        rig.releaseUnmarkedKey(c.slider, Qt::Key_PageUp);
        ASSERT_TRUE(slider().moving()) << "the let-go is awaited";
        recording.click(click);
        EXPECT_FALSE(slider().moving());
        QTest::qWait(2 * kit::Slider::LetGoWaitMs);
        EXPECT_EQ(rows(), click == 0 ? QStringList{} : QStringList{row(field())});
    }
}

INSTANTIATE_TEST_SUITE_P(Sliders, SliderRecordTest, ::testing::ValuesIn(sliders),
                         [](const ::testing::TestParamInfo<SliderCase>& info) {
                             return std::string(info.param.slider);
                         });

// The program connected in the stand-alone role with the pin map "PWM only" on "PWM / Motor",
// recording.
class SliderRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        ASSERT_TRUE(rig.chooseRole("RadioButton11"));
        ASSERT_TRUE(rig.choosePinMap(3));
        pwmPanel(rig);
        rig.recordOn();
    }
    // Execute pressed and answered, then recording switched off: `recorded` holds what it sent.
    void executeAndStop()
    {
        rig.fakes.board.clearLogs();
        rig.packet(4);
        rig.get<kit::PushButton>("PushButton5").push();
        ASSERT_TRUE(rig.settle());
        rig.m().RECORD_AUTO_PLAY = 0;
        recorded = rig.fakes.board.frames();
    }
    // Both compare values back at 65535, as the recording began, then the whole script played.
    void playFromStart()
    {
        ASSERT_TRUE(rig.drag("Slider3", {0}));
        ASSERT_TRUE(rig.drag("Slider1", {0}));
        ASSERT_TRUE(rig.drag("Slider3", {0}));
        ASSERT_EQ(width(), QStringLiteral("65535"));
        rig.fakes.board.clearLogs();
        rig.packet(4);
        ASSERT_TRUE(rig.playAll());
    }
    QString period() { return rig.get<kit::TextField>("TextField4").text(); }
    QString width() { return rig.get<kit::TextField>("TextField81").text(); }

    PlayRig rig;
    QList<QByteArray> recorded;
};

// OCR1A dragged below where it is let go pulls OCR1B down with it on the way, further than OCR1A
// alone pulls it when it is played: the move records OCR1B's row as well, and the play sends what
// the recording sent.
TEST_F(SliderRecord, APeriodDraggedPastWhereItIsLetGoRecordsTheWidthItPulled)
{
    ASSERT_TRUE(rig.drag("Slider1", {20000, 50000, 40000}));
    EXPECT_EQ(period(), QStringLiteral("25535"));
    EXPECT_EQ(width(), QStringLiteral("15535"));
    ASSERT_EQ(rig.commands(), (QStringList{"OCR1A_for_Motor_PWM_set", "OCR1B_for_Motor_PWM_set"}));
    EXPECT_EQ(rig.script().cell(1, script::record::Val1), QStringLiteral("15535"));
    // Straight on from there, OCR1B stays below: OCR1A's row alone.
    ASSERT_TRUE(rig.drag("Slider1", {35000, 30000}));
    ASSERT_EQ(rig.script().listCount(), 3);
    executeAndStop();
    ASSERT_EQ(recorded.size(), 1);

    playFromStart();
    EXPECT_EQ(rig.fakes.board.frames(), recorded);
    EXPECT_EQ(width(), QStringLiteral("15535"));
}

// OCR1A's moves one after another: each records OCR1B's row after its own only where it left OCR1B
// elsewhere than OCR1A's row alone puts it when played, and the play sends what the recording sent.
TEST_F(SliderRecord, AnOcr1aMoveRecordsTheWidthOnlyWhereThePlayNeedsIt)
{
    struct Step
    {
        const char* what;
        std::vector<int> path; // OCR1A's slider values, let go at the last
        QStringList rows;      // what the move records, Command=Val1
    };
    const Step steps[] = {
        {"down, pulling OCR1B along", {20000, 30000}, {"OCR1A_for_Motor_PWM_set=35535"}},
        {"up again, OCR1B left", {20000, 10000}, {"OCR1A_for_Motor_PWM_set=55535"}},
        {"down past where it is let go",
         {40000, 20000},
         {"OCR1A_for_Motor_PWM_set=45535", "OCR1B_for_Motor_PWM_set=25535"}},
        {"down to OCR1B exactly and back", {30000, 40000, 10000}, {"OCR1A_for_Motor_PWM_set=55535"}},
        {"down past OCR1B and back",
         {40001, 15000},
         {"OCR1A_for_Motor_PWM_set=50535", "OCR1B_for_Motor_PWM_set=25534"}},
    };
    for (const Step& s : steps) {
        const int before = rig.script().listCount();
        ASSERT_TRUE(rig.drag("Slider1", s.path));
        QStringList rows;
        for (int r = before; r < rig.script().listCount(); ++r)
            rows << rig.script().cell(r, script::record::Command) + QLatin1Char('=') +
                        rig.script().cell(r, script::record::Val1);
        EXPECT_EQ(rows, s.rows) << s.what;
    }
    executeAndStop();
    ASSERT_EQ(recorded.size(), 1);

    playFromStart();
    EXPECT_EQ(rig.fakes.board.frames(), recorded);
    EXPECT_EQ(period(), QStringLiteral("50535"));
    EXPECT_EQ(width(), QStringLiteral("25534"));
}
