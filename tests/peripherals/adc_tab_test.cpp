// The "Analog" tab driven as the user drives it, against the simulated board.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "script/PlayRig.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using peripherals::adc::AdcCommandTable;

// Values of the ComGrNo column in a recorded row: the first marks a changed setting, the second a
// press of Execute or Stop.
const QString Settings = QStringLiteral("ADC_panel_and_Push_0");
const QString Push = QStringLiteral("ADC_panel_and_Push_1");
const QString BurstMessage = QStringLiteral("スクリプト上で代入されたバースト実行値値が有効範囲を超えているた"
                                            "め、AD変換回数の最大値（16回）に修正して実行します。");

// Each test gets a newly opened rig of its own. It works the controls and then reads the frames
// the board received, the dialogs shown, and the rows and tick mark that recording left.
class AdcTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        // The pin map enables Execute once the board's pins give the converter its inputs.
        execute().setEnabled(true);
        // Whatever opening the program left behind is dropped, so that the frames and messages
        // read later belong to the test.
        rig.fakes.serial.clearWritten();
        rig.fakes.board.clearLogs();
        rig.fakes.dialogs.clear();
    }

    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    kit::PopupMenu& channel() { return popup("PopupMenu7"); }
    kit::PopupMenu& destination() { return popup("PopupMenu8"); }
    kit::PopupMenu& divider() { return popup("PopupMenu5"); }
    kit::RadioButton& radio(int n)
    {
        return rig.form().get<kit::RadioButton>(QStringLiteral("RadioButton%1").arg(n));
    }
    kit::TextField& field(int n)
    {
        return rig.form().get<kit::TextField>(QStringLiteral("TextField%1").arg(n));
    }
    kit::CheckBox& box(int n) { return rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(n)); }
    kit::Slider& slider() { return rig.get<kit::Slider>("Slider2"); }
    kit::PushButton& execute() { return rig.get<kit::PushButton>("PushButton6"); }
    kit::PushButton& stop() { return rig.get<kit::PushButton>("PushButton4"); }
    QString rate() { return rig.get<kit::Label>("Label33").text(); }
    void slave(int selected)
    {
        // Fire::Never changes the radio without running its handler, and the slave count is
        // written straight into the model. slave(0) is therefore the slave role with none ticked.
        radio(15).setValue(true, kit::Fire::Never);
        rig.m().SELECT_SLAVE_COUNT = selected;
    }
    void recordOn() { rig.m().RECORD_AUTO_PLAY = 1; }
    int rows() { return rig.script().listCount(); }
    // Without a row number the last row is read, so a test has to make sure that a row was added,
    // or it sees the one before.
    QString cell(int column, int row = -1) { return rig.script().cell(row < 0 ? rows() - 1 : row, column); }
    void enter(kit::TextField& f, const QString& text)
    {
        // Setting the text alone is not an entry. The carriage return, character 13, is what makes
        // the field correct and record it.
        f.setText(text);
        f.typeKey(QString(QChar(13)));
    }
    // The slider mirrors the cycle: cycle(26) puts it at 229.
    void cycle(int value) { slider().setValue(255 - value); }
    void digit(const char* d) { rig.get<kit::Label>("Label44").setText(QLatin1String(d)); }
    QList<QByteArray> frames() { return rig.fakes.board.frames(); }
    // One press; the frame the board received, none when refused, the log of the run.
    QByteArray press(kit::PushButton& button)
    {
        // Clearing first makes value(0) the frame of this press. With no frame in the list
        // value(0) returns an empty array, which is how the tests recognise a refusal.
        rig.fakes.board.clearLogs();
        button.push();
        EXPECT_TRUE(rig.settle());
        return frames().value(0);
    }
    double tick() { return rig.m().Temp_TICK_Time; }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(AdcTabTest, ExecuteSendsTheStartFrameOfThePanelAsItStands)
{
    struct Case
    {
        const char* name;
        std::function<void()> set;
        const char* digit;
        const char* frame;
    };
    // The cases build on each other, so the second changes just one radio. In the third frame
    // digit 5 opens the second byte, CE is reference 3 in the top two bits with channel code 14
    // below, 1A is cycle 26, 03 is divider 64, 71 is a count of 8 less one with mode 1, and 0E is
    // IREG[14].
    const Case cases[] = {
        {"own board, External, channel 0, cycle 255, 1/1024, Burst 4, IREG[0]",
         [&] {
             // Vref_mode starts at 0 and External has to make it 1, so Always runs the handler
             // even if the radio is already on.
             radio(7).setValue(true, kit::Fire::Always);
             channel().setListIndex(1);
             divider().setListIndex(5);
             // Burst comes before the count, because field 6 is disabled in the other modes.
             radio(5).setValue(true);
             enter(field(6), QStringLiteral("4"));
             destination().setListIndex(1);
         },
         "F",
         "30F96040643F3AFF3C023D053E02203121006203"
         "61EF"
         "DD"},
        {"the same in One time", [&] { radio(9).setValue(true); }, "F",
         "30F96040643F3AFF3C023D053E02203221006203"
         "61CF"
         "CD"},
        {"slave, Internal, Vbg, cycle 26, 1/64, Burst 8, IREG[14]",
         [&] {
             slave(1);
             radio(8).setValue(true);
             channel().setListIndex(10);
             divider().setListIndex(3);
             // The divider has to be chosen before this, since the slider is disabled while the
             // menu stands at its heading.
             cycle(26);
             radio(5).setValue(true);
             enter(field(6), QStringLiteral("8"));
             destination().setListIndex(15);
         },
         "5",
         "B05960CE640F3A1A3C023D033E02207121"
         "0E"
         "620361EF"
         "BD"},
    };
    for (const Case& k : cases) {
        k.set();
        digit(k.digit);
        EXPECT_EQ(press(execute()), QByteArray::fromHex(k.frame)) << k.name;
        EXPECT_TRUE(rig.messages().isEmpty())
            << k.name << rig.messages().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(AdcTabTest, OneTimeWithNoDividerEverChosenSendsTheTimerStopped)
{
    channel().setListIndex(1);
    destination().setListIndex(1);
    digit("0");
    // The untouched panel supplies the rest: reference 0 gives 6000, cycle 255 gives 3AFF, and a
    // count of 2 in One time gives 2012.
    EXPECT_EQ(press(execute()),
              testsupport::frame(QByteArray::fromHex("30096000643F3AFF3C023D003E02201221006203"
                                                     "61CF")));
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = xxxx[KHz]"));
    EXPECT_EQ(rig.m().CTC0_DivideVal, 0);
}

TEST_F(AdcTabTest, ABurstCountOutOfRangeIsHeldInOneToSixteen)
{
    channel().setListIndex(1);
    destination().setListIndex(1);
    divider().setListIndex(5);
    struct Case
    {
        int radio;
        const char* text;
        const char* pair;
        bool message;
    };
    // Texts a replayed row or an unconfirmed entry leaves in the field.
    const Case cases[] = {
        {5, "20", "20F1", true},   {9, "20", "20F2", true},  {5, "15", "20E1", false},
        {5, "0", "2001", false},   {5, "-3", "2001", false}, {5, "abc", "2001", false},
        {5, "2.7", "2011", false},
    };
    for (const Case& k : cases) {
        radio(k.radio).setValue(true);
        // Without the return key the field's own correction is skipped. Entered properly, 20 would
        // already have become 8 and the limit applied on Execute would not be reached.
        field(6).setText(QLatin1String(k.text));
        rig.fakes.dialogs.clear();
        const QByteArray sent = press(execute());
        // A start frame is 22 request bytes and one closing byte. Bytes 14 and 15 are the pair
        // that the request text holds at characters 28 to 31.
        ASSERT_EQ(sent.size(), 23) << k.text;
        EXPECT_EQ(sent.mid(14, 2), QByteArray::fromHex(k.pair)) << k.text;
        EXPECT_EQ(rig.messages(), k.message ? QStringList{BurstMessage} : QStringList()) << k.text;
    }
}

TEST_F(AdcTabTest, ARefusedExecuteShowsOneMessageAndSendsAndRecordsNothing)
{
    const QString cr(QChar(13));
    struct Step
    {
        std::function<void()> set;
        QString message;
    };
    // Each step mends what the step before was refused for and runs into the next check, so the
    // order of the steps matters and the panel keeps its state between them.
    const Step steps[] = {
        {[&] { slave(0); }, QStringLiteral("アクセス先がスレーブMCUですが、MCUが1つも選択されていません。") +
                                cr + QStringLiteral("スレーブMCUを1つ以上選択して再度実行して下さい。")},
        {[&] { rig.m().SELECT_SLAVE_COUNT = 1; },
         QStringLiteral("ADC input channel が選択されていません。") + cr +
             QStringLiteral("ADC input channel を選択して再度実行して下さい。")},
        {[&] { channel().setListIndex(2); },
         QStringLiteral("Destination Reg. が選択されていません。") + cr +
             QStringLiteral("Destination Reg. を選択して再度実行して下さい。")},
        {[&] {
             destination().setListIndex(2);
             // One time, the mode at startup, asks for no divider and checks no rate, so Burst is
             // needed to reach this refusal and the next.
             radio(5).setValue(true);
         },
         QStringLiteral("DIV_NUM が選択されていません。") + cr +
             QStringLiteral("DIV_NUM を選択して再度実行して下さい。")},
        {[&] {
             divider().setListIndex(3);
             cycle(25);
         },
         QStringLiteral("ADC fs = 9.61538[KHz]") + cr +
             QStringLiteral("10[bit]AD変換の精度を確保するため、") + cr +
             QStringLiteral("ADC fsは 9.6[kHz]以下にする必要があります。")},
    };
    for (const Step& s : steps) {
        s.set();
        recordOn();
        // Moving the clock on makes an unwanted stamp visible: tick() would jump to the new time
        // instead of matching mark.
        rig.fakes.clock.set(rig.fakes.clock.ticks() + 50);
        const int before = rows();
        const double mark = tick();
        rig.fakes.dialogs.clear();
        rig.get<kit::TextField>("TextField41").setText(QStringLiteral("old"));
        EXPECT_TRUE(press(execute()).isEmpty()) << s.message.toStdString();
        EXPECT_EQ(rig.messages(), QStringList{s.message});
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(tick(), mark);
        // The log is emptied and the label rewritten before the checks.
        EXPECT_EQ(rig.get<kit::TextField>("TextField41").text(), QString());
        // The first line of the rate message is the label's own text, so the part before the first
        // carriage return is compared. In the earlier steps no divider is chosen and the label has
        // no number.
        EXPECT_EQ(rate(), s.message.startsWith(QStringLiteral("ADC fs"))
                              ? s.message.section(QChar(13), 0, 0)
                              : QStringLiteral("ADC fs = xxxx[KHz]"));
        rig.m().RECORD_AUTO_PLAY = 0;
    }
    // One step slower goes out, recorded.
    recordOn();
    cycle(26);
    // cycle(26) moved the slider, which stamps the tick, so the recorded row counts 30 from that
    // moment and not from the refused presses.
    rig.fakes.clock.set(rig.fakes.clock.ticks() + 30);
    rig.fakes.dialogs.clear();
    EXPECT_FALSE(press(execute()).isEmpty());
    EXPECT_TRUE(rig.messages().isEmpty());
    EXPECT_EQ(cell(script::record::Command), QStringLiteral("ADC_conv_start"));
    EXPECT_EQ(cell(script::record::Ticks), QStringLiteral("30"));
    EXPECT_EQ(cell(script::record::ComGrNo), Push);
    EXPECT_EQ(cell(script::record::Val1), QString());
    EXPECT_EQ(tick(), double(rig.fakes.clock.ticks()));
}

TEST_F(AdcTabTest, TheRateBoundariesOfEachDivider)
{
    channel().setListIndex(1);
    destination().setListIndex(1);
    radio(5).setValue(true);
    struct Case
    {
        int index, refused, sent;
    };
    // Index 2 is divider 8, 3 is 64, 4 is 256 and 5 is 1024. For 256, cycle 5 gives 16000 / 1536 =
    // 10.42 KHz and is refused, while cycle 6 gives 16000 / 1792 = 8.93 and is sent.
    const Case cases[] = {{3, 25, 26}, {2, 207, 208}, {4, 5, 6}, {5, 0, 1}};
    for (const Case& k : cases) {
        divider().setListIndex(k.index);
        cycle(k.refused);
        EXPECT_TRUE(press(execute()).isEmpty()) << k.index;
        cycle(k.sent);
        EXPECT_FALSE(press(execute()).isEmpty()) << k.index;
    }
    divider().setListIndex(1);
    for (const int c : {255, 0}) {
        cycle(c);
        EXPECT_TRUE(press(execute()).isEmpty()) << c;
    }
}

TEST_F(AdcTabTest, TheRateLabelFollowsDividerAndCycle)
{
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = xxxx[KHz]"));
    EXPECT_FALSE(slider().enabled());
    EXPECT_FALSE(field(7).enabled());
    // With the starting cycle of 255 this is 16000 / (8 * 256) = 7.8125. Choosing a divider also
    // unlocks the slider and the cycle field.
    divider().setListIndex(2);
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 7.8125[KHz]"));
    EXPECT_TRUE(slider().enabled());
    EXPECT_TRUE(field(7).enabled());
    EXPECT_EQ(rig.m().CTC0_DivideVal, 8);
    cycle(99);
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 20[KHz]"));
    divider().setListIndex(1);
    cycle(255);
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 62.5[KHz]"));
    cycle(0);
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 16000[KHz]"));
    cycle(255);
    divider().setListIndex(3);
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 0.976563[KHz]"));
    // A rate of many digits is cut to six, so that the unit stays inside the label.
    divider().setListIndex(2);
    cycle(235);
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 8.47458[KHz]"));
    const QWidget& label = *rig.get<kit::Label>("Label33").widget();
    EXPECT_LE(label.fontMetrics().horizontalAdvance(rate()), label.width());
    cycle(255);
    // Going back to the heading does not unset the divider. It applies 1024, giving 16000 / (1024
    // * 256) = 0.0610352, and locks the cycle controls.
    divider().setListIndex(0);
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 0.0610352[KHz]"));
    EXPECT_EQ(rig.m().CTC0_DivideVal, 1024);
    EXPECT_FALSE(slider().enabled());
    EXPECT_FALSE(field(7).enabled());
    // Execute still refuses by the index, outside "One time".
    channel().setListIndex(1);
    destination().setListIndex(1);
    radio(5).setValue(true);
    EXPECT_TRUE(press(execute()).isEmpty());
    EXPECT_TRUE(rig.messages().value(0).startsWith(QStringLiteral("DIV_NUM")));
}

TEST_F(AdcTabTest, TheSpiStartRegisterAppliesTheAnalogDivider)
{
    recordOn();
    rig.fakes.clock.set(40);
    // The divider menu still stands at its heading, so choosing an SPI register applies the
    // heading's 1024 where the model held 0 until now.
    popup("PopupMenu10").setListIndex(1);
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 0.0610352[KHz]"));
    EXPECT_EQ(rig.m().CTC0_DivideVal, 1024);
    EXPECT_FALSE(slider().enabled());
    EXPECT_EQ(cell(script::record::Command), QStringLiteral("Select_SPI_reg0"));
    EXPECT_EQ(tick(), 40.0);
    divider().setListIndex(4);
    // The SPI choice applies whatever the divider menu shows at that moment, so index 4 gives 256
    // and the slider is enabled.
    popup("PopupMenu10").setListIndex(2);
    EXPECT_EQ(rig.m().CTC0_DivideVal, 256);
    EXPECT_TRUE(slider().enabled());
}

TEST_F(AdcTabTest, FieldsCorrectTheirEntryAndRecordTheResult)
{
    divider().setListIndex(5); // enables the cycle controls
    radio(5).setValue(true);   // enables the burst count
    recordOn();
    struct Case
    {
        int field;
        const char* typed;
        const char* kept;
    };
    // Field 6 is the burst count, 8 the external reference voltage and 7 the cycle. 12.3 ends as
    // 13 because the cycle goes through the slider: 255 - 12.3 is cut to 242, and 255 - 242 is 13.
    const Case cases[] = {
        {6, "9", "8"},     {6, "0", "2"},      {6, "", "2"},      {6, "-5", "2"},    {6, "5", "5"},
        {8, "7.5", "5.0"}, {8, "5.01", "5.0"}, {8, "0", "1"},     {8, "0.0", "0.0"}, {8, "00", "00"},
        {8, "-3", "0.0"},  {8, "abc", "abc"},  {7, "300", "255"}, {7, "-5", "0"},    {7, "12.3", "13"},
    };
    qint64 now = 100;
    for (const Case& k : cases) {
        rig.fakes.clock.set(now);
        const int before = rows();
        enter(field(k.field), QLatin1String(k.typed));
        EXPECT_EQ(field(k.field).text(), QLatin1String(k.kept)) << k.typed;
        // One entry makes exactly one row, even for the cycle, whose entry moves the slider as
        // well. Without this stop, cell() would read the row of the previous case.
        ASSERT_EQ(rows(), before + 1) << k.typed;
        const char* command = k.field == 6   ? "Burst_count_set"
                              : k.field == 8 ? "External_Vref_set"
                                             : "OCR0A_for_ADC_set";
        EXPECT_EQ(cell(script::record::Command), QLatin1String(command)) << k.typed;
        EXPECT_EQ(cell(script::record::Val1), QLatin1String(k.kept)) << k.typed;
        EXPECT_EQ(cell(script::record::ComGrNo), Settings);
        EXPECT_EQ(tick(), double(now));
        now += 10;
    }
    EXPECT_TRUE(rig.messages().isEmpty());
    // Other keys change and record nothing.
    const int before = rows();
    EXPECT_FALSE(field(6).typeKey(QStringLiteral("7")));
    EXPECT_EQ(rows(), before);
}

TEST_F(AdcTabTest, TheCycleFieldMovesTheSliderWhichSetsTheCycle)
{
    divider().setListIndex(2);
    struct Case
    {
        const char* typed;
        int slider;
        const char* shown;
    };
    // The entry is held to 0 through 255, the slider takes 255 less that, and the field then shows
    // the cycle read back from the slider. 300 puts the slider at 0 and shows 255, while abc
    // counts as 0.
    const Case cases[] = {
        {"300", 0, "255"}, {"-5", 255, "0"}, {"100", 155, "100"}, {"abc", 255, "0"}, {"12.3", 242, "13"}};
    for (const Case& k : cases) {
        enter(field(7), QLatin1String(k.typed));
        EXPECT_EQ(slider().value(), k.slider) << k.typed;
        EXPECT_EQ(field(7).text(), QLatin1String(k.shown)) << k.typed;
        EXPECT_EQ(rig.m().Sampling_cycle, 255 - k.slider) << k.typed;
    }
    // The last case left cycle 13 at divider 8: 16000 / (8 * 14) = 142.857.
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 142.857[KHz]"));

    // The row of a typed cycle counts from the slider's own stamp, nested inside the entry.
    recordOn();
    rig.fakes.clock.set(500);
    enter(field(7), QStringLiteral("50"));
    EXPECT_EQ(cell(script::record::Ticks), QStringLiteral("0"));
    EXPECT_EQ(cell(script::record::Val1), QStringLiteral("50"));

    // The slider records nothing and stamps the tick.
    const int before = rows();
    rig.fakes.clock.set(700);
    slider().setValue(55);
    EXPECT_EQ(field(7).text(), QStringLiteral("200"));
    EXPECT_EQ(rig.m().Sampling_cycle, 200);
    EXPECT_EQ(rate(), QStringLiteral("ADC fs = 9.95025[KHz]"));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(tick(), 700.0);
}

TEST_F(AdcTabTest, ChannelTableSetsTheCodeLocksThePinAndRecords)
{
    // Up to index 9 the code is the index less one; indexes 10 and 11 jump to 14 and 15.
    const int codes[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15};
    // Indexes 1 to 6 disable the box numbered 63 less the index, 62 down to 57. From index 7 on no
    // box is taken.
    const int locked[] = {0, 62, 61, 60, 59, 58, 57, 0, 0, 0, 0, 0};
    recordOn();
    for (int index = 1; index < 12; ++index) {
        channel().setListIndex(index);
        EXPECT_EQ(rig.m().AD_MUX, codes[index]) << index;
        for (int b = 57; b <= 62; ++b)
            EXPECT_EQ(box(b).enabled(), b != locked[index]) << index << " " << b;
        EXPECT_EQ(cell(script::record::Command), QLatin1String(AdcCommandTable::channels()[index].command));
        EXPECT_EQ(cell(script::record::ComGrNo), Settings);
    }
    // The heading keeps the last code and gives every box back.
    channel().setListIndex(3);
    channel().setListIndex(0);
    EXPECT_EQ(rig.m().AD_MUX, 2);
    EXPECT_EQ(cell(script::record::Command), QStringLiteral("Select_ADC_ch"));
    for (int b = 57; b <= 62; ++b)
        EXPECT_TRUE(box(b).enabled()) << b;
}

TEST_F(AdcTabTest, ASlaveRefusesChannelsFourAndFive)
{
    slave(1);
    // In the slave role boxes 57 and 58, which channels 5 and 4 would lock, are disabled in
    // addition to box 60 of the chosen channel.
    channel().setListIndex(3);
    EXPECT_FALSE(box(57).enabled());
    EXPECT_FALSE(box(58).enabled());
    EXPECT_FALSE(box(60).enabled());
    recordOn();
    // Indexes 5 and 6 are channels 4 and 5, so the message names the index less one.
    for (const int index : {5, 6}) {
        const int before = rows();
        rig.fakes.dialogs.clear();
        channel().setListIndex(index);
        const QString n = QString::number(index - 1);
        EXPECT_EQ(rig.messages(), QStringList{QStringLiteral("アクセス先がスレーブMCUのため、AD ch.") + n +
                                              QStringLiteral(" は選択出来ません。") + QChar(13) +
                                              QStringLiteral("別のch.を選択して再度実行して下さい。")});
        // The refusal puts the menu back to its heading, and the heading's command is the one row
        // recorded. Code 2 stays from index 3 and box 60 is freed, but 57 and 58 remain disabled
        // for the slave.
        EXPECT_EQ(channel().listIndex(), 0);
        ASSERT_EQ(rows(), before + 1);
        EXPECT_EQ(cell(script::record::Command), QStringLiteral("Select_ADC_ch"));
        EXPECT_EQ(rig.m().AD_MUX, 2);
        EXPECT_FALSE(box(57).enabled());
        EXPECT_FALSE(box(58).enabled());
        EXPECT_TRUE(box(60).enabled());
    }
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(AdcTabTest, RadiosSetModeAndReferenceAndRecordWhileEnabled)
{
    EXPECT_EQ(rig.m().Vref_mode, 0);
    EXPECT_EQ(rig.m().Sampling_mode, 2);
    EXPECT_FALSE(field(6).enabled());
    recordOn();
    rig.fakes.clock.set(10);
    radio(5).setValue(true);
    EXPECT_EQ(rig.m().Sampling_mode, 1);
    EXPECT_TRUE(field(6).enabled());
    EXPECT_EQ(cell(script::record::Command), QStringLiteral("ADC_Burst_mode_on"));
    radio(8).setValue(true);
    EXPECT_EQ(rig.m().Vref_mode, 3);
    EXPECT_EQ(field(8).text(), QStringLiteral("1.1"));
    EXPECT_FALSE(field(8).enabled());
    EXPECT_EQ(cell(script::record::Command), QStringLiteral("ADC_vref_is_Internal"));
    radio(7).setValue(true);
    EXPECT_EQ(rig.m().Vref_mode, 1);
    EXPECT_EQ(field(8).text(), QStringLiteral("5.0"));
    EXPECT_TRUE(field(8).enabled());
    // "Continue" comes only from a replayed row: disabled, it records nothing and keeps the mark.
    const int before = rows();
    rig.fakes.clock.set(90);
    radio(6).setValue(true);
    EXPECT_EQ(rig.m().Sampling_mode, 0);
    EXPECT_FALSE(field(6).enabled());
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(tick(), 10.0);
    radio(9).setValue(true);
    EXPECT_EQ(rig.m().Sampling_mode, 2);
    EXPECT_EQ(cell(script::record::Command), QStringLiteral("ADC_one_time_mode_on"));
    // The mark was last set at 10, and Continue left it there while disabled, so this row counts
    // 90 - 10 = 80.
    EXPECT_EQ(cell(script::record::Ticks), QStringLiteral("80"));
}

TEST_F(AdcTabTest, DividerAndDestinationRecordByIndex)
{
    recordOn();
    for (int index = 0; index < 16; ++index) {
        // Always matters for index 0: the menu already stands there when the loop begins, and the
        // handler still has to run.
        destination().setListIndex(index, kit::Fire::Always);
        EXPECT_EQ(cell(script::record::Command), AdcCommandTable::destination(index));
        EXPECT_EQ(rig.m().SEL_INTERNAL_REG, index == 0 ? 0 : index - 1);
    }
    // The heading leaves the last register in place, here 14 from index 15. The 0 seen for index 0
    // in the loop was the starting value.
    destination().setListIndex(0);
    EXPECT_EQ(rig.m().SEL_INTERNAL_REG, 14);
    // The heading applies 1024 as the last row does, but it is the one index that disables the
    // slider.
    const int dividers[] = {1024, 1, 8, 64, 256, 1024};
    for (int index = 0; index < 6; ++index) {
        divider().setListIndex(index, kit::Fire::Always);
        EXPECT_EQ(cell(script::record::Command), QLatin1String(AdcCommandTable::dividers()[index].command));
        EXPECT_EQ(cell(script::record::ComGrNo), Settings);
        EXPECT_EQ(rig.m().CTC0_DivideVal, dividers[index]);
        EXPECT_EQ(slider().enabled(), index != 0);
    }
}

TEST_F(AdcTabTest, StopSendsItsFrameAfterItsChecks)
{
    const QString cr(QChar(13));
    recordOn();
    rig.get<kit::CheckBox>("CheckBox105").setValue(true);
    // Its checks in order, in "One time" too.
    const char* const firstWords[] = {"アクセス先がスレーブMCUですが", "ADC input channel",
                                      "Destination Reg.", "DIV_NUM"};
    // fixes[i] removes the cause of the refusal that firstWords[i] names, so the two arrays must
    // stay in the same order.
    const std::function<void()> fixes[] = {
        [&] { rig.m().SELECT_SLAVE_COUNT = 1; }, [&] { channel().setListIndex(1); },
        [&] { destination().setListIndex(1); }, [&] { divider().setListIndex(5); }};
    slave(0);
    for (int i = 0; i < 4; ++i) {
        // The count is taken anew in each pass, because the fix that ended the previous pass ran
        // with recording on and may have added a row.
        const int before = rows();
        rig.fakes.dialogs.clear();
        rig.get<kit::TextField>("TextField41").setText(QStringLiteral("old"));
        EXPECT_TRUE(press(stop()).isEmpty()) << i;
        EXPECT_EQ(rig.messages().size(), 1);
        EXPECT_TRUE(rig.messages().value(0).startsWith(QString::fromUtf8(firstWords[i]))) << i;
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(rig.get<kit::TextField>("TextField41").text(), QString());
        fixes[i]();
    }
    digit("F");
    // B0 is the slave role, where the own board has 30. F is the packet digit, and 61 00 writes
    // zero into the control register. The closing byte changes with the others, to CD for digit A.
    EXPECT_EQ(press(stop()), QByteArray::fromHex("B0F06100"
                                                 "1D"));
    EXPECT_EQ(cell(script::record::Command), QStringLiteral("ADC_conv_stop"));
    EXPECT_EQ(cell(script::record::ComGrNo), Push);
    digit("A");
    EXPECT_EQ(press(stop()), QByteArray::fromHex("B0A06100"
                                                 "CD"));
    radio(15).setValue(false, kit::Fire::Never);
    digit("F");
    EXPECT_EQ(press(stop()), QByteArray::fromHex("30F06100"
                                                 "9D"));
    // Pressed while disabled, it sends unrecorded.
    const int before = rows();
    stop().setEnabled(false);
    EXPECT_FALSE(press(stop()).isEmpty());
    EXPECT_EQ(rows(), before);
}
