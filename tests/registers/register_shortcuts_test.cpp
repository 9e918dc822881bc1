// The register tab's shortcuts, "CLR TREGs" and "Set !", driven as the user drives them against
// the simulated board.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "kit/UpDownArrows.h"
#include "script/PlayRig.h"
#include "support/Frame.h"
#include "support/RegisterTabNames.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Cr(QChar(13));
const QString SlaveMessage = QStringLiteral("アクセス先がスレーブMCUですが、MCUが1つも選択されていません。") +
                             Cr + QStringLiteral("スレーブMCUを1つ以上選択して再度実行して下さい。");
QString pair(const char* what)
{
    return QString::fromUtf8(what) + QStringLiteral(" が選択されていません。") + Cr +
           QString::fromUtf8(what) + QStringLiteral(" を選択して再度実行して下さい。");
}
constexpr double NoMark = -1234;

class RegisterShortcutsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.get<kit::CheckBox>("CheckBox138").setValue(true);
        clear();
    }

    void clear()
    {
        rig.fakes.serial.clearWritten();
        rig.fakes.board.clearLogs();
        rig.fakes.dialogs.clear();
    }
    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    kit::RadioButton& radio(int n)
    {
        return rig.form().get<kit::RadioButton>(QStringLiteral("RadioButton%1").arg(n));
    }
    kit::TextField& field(int n)
    {
        return rig.form().get<kit::TextField>(QStringLiteral("TextField%1").arg(n));
    }
    kit::CheckBox& box(int n) { return rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(n)); }
    void slave(int selected)
    {
        radio(15).setValue(true, kit::Fire::Never);
        rig.m().SELECT_SLAVE_COUNT = selected;
    }
    void digit(const char* d) { rig.get<kit::Label>("Label44").setText(QLatin1String(d)); }
    int rows() { return rig.script().listCount(); }
    QString cell(int column, int row = -1) { return rig.script().cell(row < 0 ? rows() - 1 : row, column); }
    // One press with the mark set aside: the frame the board received, none when refused.
    QByteArray press(const char* button)
    {
        clear();
        rig.m().Temp_TICK_Time = NoMark;
        rig.get<kit::PushButton>(button).push();
        EXPECT_TRUE(rig.settle());
        return rig.fakes.board.frames().value(0);
    }
    bool marked() { return rig.m().Temp_TICK_Time != NoMark; }
    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

    // The "Analog" tab: channel row, destination row, divider row, sampling-mode radio, cycle.
    void analog(int channel, int destination, int divider, int mode, int cycle = 255)
    {
        popup("PopupMenu7").setListIndex(channel);
        popup("PopupMenu8").setListIndex(destination);
        popup("PopupMenu5").setListIndex(divider);
        radio(mode).setValue(true);
        rig.get<kit::Slider>("Slider2").setValue(255 - cycle);
    }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(RegisterShortcutsTest, TheSwitchLocksAndUnlocksTheThreeShortcutsOnly)
{
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = NoMark;
    for (const bool on : {false, true, false}) {
        box(138).setValue(on);
        for (const char* b : {"PushButton83", "PushButton82", "PushButton26"})
            EXPECT_EQ(rig.get<kit::PushButton>(b).enabled(), on) << b;
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(marked());
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
}

TEST_F(RegisterShortcutsTest, AdcSendsTheShortOrLongRequestOfTheAnalogTab)
{
    struct Case
    {
        const char* name;
        std::function<void()> set;
        const char* digit;
        const char* frame;
        const char* label;
    };
    const Case cases[] = {
        {"One time, External, channel 2, IREG[3], no divider ever chosen",
         [&] {
             radio(7).setValue(true, kit::Fire::Always);
             analog(3, 4, 0, 9);
         },
         "F", "30F36042643F21034F017D", "ADC fs = xxxx[KHz]"},
        {"Burst 4, 1/64, cycle 255",
         [&] {
             analog(3, 4, 3, 5);
             field(6).setText(QStringLiteral("4"));
         },
         "F", "30F96042643F3AFF3C023D033E0220312103620361EF0D", "ADC fs = 0.976563[KHz]"},
        {"slave with one ticked, Internal, channel 0, IREG[0], One time",
         [&] {
             slave(1);
             radio(8).setValue(true);
             analog(1, 1, 3, 9);
         },
         "3", "B03360C0640F21004F013D", "ADC fs = xxxx[KHz]"},
    };
    rig.m().RECORD_AUTO_PLAY = 1;
    for (const Case& k : cases) {
        k.set();
        digit(k.digit);
        const int before = rows();
        EXPECT_EQ(press("PushButton82"), hex(k.frame)) << k.name;
        EXPECT_TRUE(rig.messages().isEmpty()) << k.name << rig.messages().join('|').toStdString();
        EXPECT_EQ(rig.get<kit::Label>("Label33").text(), QLatin1String(k.label)) << k.name;
        ASSERT_EQ(rows(), before + 1) << k.name;
        EXPECT_EQ(cell(2), QStringLiteral("ADC_conv_start"));
        EXPECT_EQ(cell(4), QString());
        EXPECT_EQ(cell(10), QStringLiteral("ADC_panel_and_Push_1"));
        EXPECT_TRUE(marked()) << k.name;
    }
}

TEST_F(RegisterShortcutsTest, EachShortcutRefusesInItsOrderWithoutRowMarkOrFrame)
{
    struct Case
    {
        const char* name;
        std::function<void()> set;
        const char* button;
        QString message;
    };
    const QString rate = QStringLiteral("10[bit]AD変換の精度を確保するため、") + Cr +
                         QStringLiteral("ADC fsは 9.6[kHz]以下にする必要があります。");
    const Case cases[] = {
        {"ADC slave first", [&] { slave(0); }, "PushButton82", SlaveMessage},
        {"ADC channel", [&] { radio(15).setValue(false, kit::Fire::Never); }, "PushButton82",
         pair("ADC input channel")},
        {"ADC destination", [&] { analog(2, 0, 0, 5); }, "PushButton82", pair("Destination Reg.")},
        {"ADC divider outside One time", [&] { analog(2, 2, 0, 5); }, "PushButton82", pair("DIV_NUM")},
        {"ADC 1/8 with cycle 207", [&] { analog(2, 2, 2, 5, 207); }, "PushButton82",
         QStringLiteral("ADC fs = 9.61") + Cr + rate},
        {"ADC 1/1 with 255", [&] { analog(2, 2, 1, 6, 255); }, "PushButton82",
         QStringLiteral("ADC fs = 62.5") + Cr + rate},
        {"SPI slave first", [&] { slave(0); }, "PushButton83", SlaveMessage},
        {"SPI clock", [&] { radio(15).setValue(false, kit::Fire::Never); }, "PushButton83",
         pair("SPI CLK rate")},
        {"SPI start register", [&] { popup("PopupMenu6").setListIndex(2); }, "PushButton83",
         pair("Select Reg.")},
        {"SPI count", [&] { popup("PopupMenu10").setListIndex(1); }, "PushButton83", pair("Transfer count")},
        {"SPI data byte not two digits",
         [&] {
             popup("PopupMenu11").setListIndex(2);
             field(189).setText(QStringLiteral("5A5"));
             field(190).setText(QStringLiteral("B"));
         },
         "PushButton83", QString()},
        {"PWM motor under Motor only",
         [&] {
             rig.m().AVR_Pin_Map_mode = 2;
             slave(0);
         },
         "PushButton26", pair("Select Motor")},
        {"PWM micro step",
         [&] {
             popup("PopupMenu2").setListIndex(1);
             popup("PopupMenu3").setListIndex(0);
             popup("PopupMenu4").setListIndex(0);
         },
         "PushButton26", pair("Micro Step")},
        {"PWM divider", [&] { popup("PopupMenu3").setListIndex(1); }, "PushButton26", pair("DIV_NUM")},
        {"PWM slave last", [&] { popup("PopupMenu4").setListIndex(1); }, "PushButton26", SlaveMessage},
    };
    box(105).setValue(true);
    rig.m().RECORD_AUTO_PLAY = 1;
    for (const Case& k : cases) {
        k.set();
        const int before = rows();
        field(41).setText(QStringLiteral("old log"));
        const QString label = k.button == QLatin1String("PushButton26") ? "Label24" : "Label33";
        rig.get<kit::Label>(label.toLatin1().constData()).setText(QStringLiteral("stale"));
        EXPECT_TRUE(press(k.button).isEmpty()) << k.name;
        ASSERT_EQ(rig.messages().size(), 1) << k.name;
        const QString shown = rig.messages().first();
        if (k.message.startsWith(QLatin1String("ADC fs = "))) {
            // The digits of the rate follow the shared number text.
            EXPECT_TRUE(shown.startsWith(k.message.section(Cr, 0, 0))) << k.name << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(rate)) << k.name;
        } else if (!k.message.isEmpty()) {
            EXPECT_EQ(shown, k.message) << k.name;
        }
        EXPECT_EQ(rows(), before) << k.name;
        EXPECT_FALSE(marked()) << k.name;
        EXPECT_EQ(field(41).text(), QString()) << k.name;
        if (k.button != QLatin1String("PushButton83")) {
            EXPECT_NE(rig.get<kit::Label>(label.toLatin1().constData()).text(), QStringLiteral("stale"))
                << k.name;
        }
    }
}

TEST_F(RegisterShortcutsTest, AdcRateBoundaryAndBurstCountInOneByte)
{
    analog(2, 2, 2, 5, 208);
    digit("1");
    rig.m().RECORD_AUTO_PLAY = 1;
    EXPECT_FALSE(press("PushButton82").isEmpty());
    EXPECT_TRUE(rig.messages().isEmpty());
    EXPECT_EQ(rows(), 1);
    // A count typed past the nibble is cut, so register 0x20 stays one byte.
    field(6).setText(QStringLiteral("17"));
    const QByteArray cut = press("PushButton82");
    ASSERT_EQ(cut.size(), 23);
    EXPECT_EQ(cut.mid(14, 2), hex("20F1"));
}

TEST_F(RegisterShortcutsTest, SpiSendsTheSpiRequestWithTheInterruptBitSet)
{
    // The shortcut has no I2C path: the I2C function shown on the tab changes nothing.
    rig.chooseSpiFunction(true);
    popup("PopupMenu6").setListIndex(2);
    popup("PopupMenu10").setListIndex(1);
    popup("PopupMenu11").setListIndex(1);
    field(189).setText(QStringLiteral("5A"));
    digit("F");
    rig.m().RECORD_AUTO_PLAY = 1;
    EXPECT_EQ(press("PushButton83"), hex("30F4005A70D07100740073A00D"));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(2), QStringLiteral("SPI_set_execute"));
    EXPECT_EQ(cell(10), QStringLiteral("SPI_panel_and_Push_1"));
    EXPECT_TRUE(marked());

    rig.m().RECORD_AUTO_PLAY = 0;
    slave(1);
    for (int r : {17, 19, 21, 23})
        radio(r).setValue(true);
    popup("PopupMenu6").setListIndex(7);
    popup("PopupMenu10").setListIndex(3);
    popup("PopupMenu11").setListIndex(3);
    digit("7");
    EXPECT_EQ(press("PushButton83"), hex("B07370FF7100740273A25D"));
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(marked());

    radio(22).setValue(true);
    popup("PopupMenu6").setListIndex(2);
    popup("PopupMenu10").setListIndex(9);
    popup("PopupMenu11").setListIndex(8);
    for (int i = 0; i < 8; ++i)
        field(189 + i).setText(QStringLiteral("A%1").arg(i));
    digit("2");
    const QByteArray eight = press("PushButton83");
    QByteArray expected = hex("B02B");
    for (int i = 0; i < 8; ++i)
        expected += char(0x08 + i) + QByteArray(1, char(0xA0 + i));
    expected += hex("70FC7100740873A7");
    ASSERT_EQ(eight.size(), expected.size() + 1);
    EXPECT_EQ(eight.left(expected.size()), expected);
}

TEST_F(RegisterShortcutsTest, PwmSendsTheMotorPacketAndMarksUnderPwmPinMapsOnly)
{
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Speed2 = 65535;
    rig.m().AVR_Pin_Map_mode = 3;
    box(1).setValue(true);
    box(2).setValue(false);
    radio(1).setValue(true);
    field(4).setText(QStringLiteral("65535"));
    popup("PopupMenu4").setListIndex(1);
    radio(3).setValue(true);
    field(5).setText(QStringLiteral("1"));
    digit("5");
    const int before = rows();
    EXPECT_EQ(press("PushButton26"), hex("305B3520369437023200380039004DFF4EFF30FF31FF332334199D"));
    EXPECT_EQ(rig.get<kit::Label>("Label24").text(), QStringLiteral("Cycle time = 4.096[mS]"));
    EXPECT_TRUE(marked());
    ASSERT_EQ(rows(), before + 1);
    EXPECT_EQ(cell(2), QStringLiteral("Execute_Mot_PWM_setting"));
    EXPECT_EQ(cell(10), QStringLiteral("PWM_panel_and_Push_1"));

    rig.m().AVR_Pin_Map_mode = 2;
    slave(1);
    popup("PopupMenu2").setListIndex(2); // loads motor Y first; the page is set after
    box(1).setValue(false);
    box(2).setValue(true);
    radio(2).setValue(true);
    field(4).setText(QStringLiteral("1249"));
    popup("PopupMenu3").setListIndex(3);
    popup("PopupMenu4").setListIndex(2);
    radio(4).setValue(true);
    field(5).setText(QStringLiteral("200"));
    digit("A");
    EXPECT_EQ(press("PushButton26"), hex("B0AB353036C437033208380039C74DFF4EFF300431E13323341AED"));
    EXPECT_EQ(rig.get<kit::Label>("Label24").text(), QStringLiteral("Cycle time = 0.625[mS]"));
    EXPECT_FALSE(marked());
    EXPECT_EQ(rig.m().Speed_e, 1249);
    EXPECT_EQ(rig.m().MicroStep_e, 2);
}

TEST_F(RegisterShortcutsTest, ShortcutRowsReplayThroughTheTabsOwnExecute)
{
    rig.m().RECORD_AUTO_PLAY = 1;
    analog(2, 2, 3, 9);
    rig.get<kit::PushButton>("PushButton6").setEnabled(true);
    press("PushButton82");
    rig.chooseSpiFunction(false);
    popup("PopupMenu6").setListIndex(2);
    popup("PopupMenu10").setListIndex(1);
    popup("PopupMenu11").setListIndex(1);
    field(189).setText(QStringLiteral("5A"));
    press("PushButton83");
    rig.m().AVR_Pin_Map_mode = 3;
    popup("PopupMenu4").setListIndex(1);
    const QByteArray pwm = press("PushButton26");
    rig.m().RECORD_AUTO_PLAY = 0;

    struct Replay
    {
        const char* command;
        const char* replayer;
        std::function<void(const QByteArray&)> check;
    };
    const Replay replays[] = {
        // Execute sends the long request even in "One time".
        {"ADC_conv_start", "PushButton58", [](const QByteArray& f) { EXPECT_EQ(f.size(), 23); }},
        // Execute's SPI control value has no interrupt bit.
        {"SPI_set_execute", "PushButton57", [](const QByteArray& f) { EXPECT_EQ(f.mid(4, 2), hex("7050")); }},
        {"Execute_Mot_PWM_setting", "PushButton59",
         [&pwm](const QByteArray& f) { EXPECT_EQ(f.mid(2, 24), pwm.mid(2, 24)); }},
    };
    for (const Replay& r : replays) {
        int row = -1;
        for (int i = 0; i < rows(); ++i)
            if (cell(2, i) == QLatin1String(r.command))
                row = i;
        ASSERT_GE(row, 0) << r.command;
        rig.m().EXECUTING_LIST_LINE = row;
        clear();
        rig.get<kit::PushButton>(r.replayer).push();
        ASSERT_TRUE(rig.settle());
        ASSERT_EQ(rig.fakes.board.frames().size(), 1) << r.command;
        r.check(rig.fakes.board.frames().first());
    }
}

TEST_F(RegisterShortcutsTest, ClearTregsRecordsTheWidthsThatChangeThenOneClearRow)
{
    const auto& regs = testsupport::tempRegisterNames();
    popup("PopupMenu70").setListIndex(2);
    popup("PopupMenu72").setListIndex(3);
    for (const auto& r : regs)
        for (const char* b : r.bytes)
            rig.form().get<kit::TextField>(QLatin1String(b)).setText(QStringLiteral("7E"));
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = NoMark;
    rig.get<kit::PushButton>("PushButton71").push();

    ASSERT_EQ(rows(), 3);
    const char* commands[] = {"TREG1_width", "TREG3_width", "Clear_TREG"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cell(2, i), QLatin1String(commands[i]));
        EXPECT_EQ(cell(4, i), QStringLiteral("0"));
        EXPECT_EQ(cell(10, i), QStringLiteral("REG_panel_and_Push_0"));
    }
    EXPECT_EQ(rig.m().Selected_Line, 2);
    for (const auto& r : regs) {
        for (const char* b : r.bytes)
            EXPECT_EQ(rig.form().get<kit::TextField>(QLatin1String(b)).text(), QStringLiteral("00"))
                << r.stem;
        EXPECT_EQ(rig.form().get<kit::TextField>(QLatin1String(r.decimal)).text(), QStringLiteral("0"));
        if (!r.width) {
            EXPECT_TRUE(rig.form().get<kit::TextField>(QLatin1String(r.bytes[0])).enabled());
            EXPECT_TRUE(rig.form().get<kit::TextField>(QLatin1String(r.decimal)).enabled());
            continue;
        }
        EXPECT_EQ(popup(r.width).listIndex(), 0);
        EXPECT_FALSE(rig.form().get<kit::UpDownArrows>(QLatin1String(r.shift)).enabled());
        EXPECT_FALSE(rig.form().get<kit::UpDownArrows>(QLatin1String(r.step)).enabled());
    }
    EXPECT_FALSE(rig.form().get<kit::TextField>(QLatin1String(regs[1].bytes[3])).enabled());

    // Everything already at "Width": the clear row alone, and the mark left where it was.
    const double mark = rig.m().Temp_TICK_Time;
    rig.get<kit::PushButton>("PushButton71").push();
    ASSERT_EQ(rows(), 4);
    EXPECT_EQ(cell(2), QStringLiteral("Clear_TREG"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, mark);
}

TEST_F(RegisterShortcutsTest, AClearRowReplaysThroughTheRegisterNoPushReplayer)
{
    rig.addRow(QStringLiteral("Clear_TREG"), QStringLiteral("REG_panel_and_Push_0"), QStringLiteral("0"));
    popup("PopupMenu69").setListIndex(3);
    field(165).setText(QStringLiteral("12"));
    field(213).setText(QStringLiteral("34"));
    rig.m().EXECUTING_LIST_LINE = 0;
    rig.get<kit::PushButton>("PushButton64").push();
    EXPECT_EQ(popup("PopupMenu69").listIndex(), 0);
    EXPECT_EQ(field(165).text(), QStringLiteral("00"));
    EXPECT_EQ(field(213).text(), QStringLiteral("00"));
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
}

TEST_F(RegisterShortcutsTest, SetRecordsOcr1aThenOcr1bOrOnlyMovesTheMark)
{
    field(81).setText(QStringLiteral("0"));
    field(4).setText(QStringLiteral("70000"));
    rig.m().Temp_TICK_Time = NoMark;
    rig.get<kit::PushButton>("PushButton84").push();
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(marked());

    rig.addScriptRows(2);
    rig.m().Selected_Line = 0;
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.get<kit::PushButton>("PushButton84").push();
    ASSERT_EQ(rows(), 4);
    EXPECT_EQ(cell(2, 1), QStringLiteral("OCR1A_for_Motor_PWM_set"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("70000"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("OCR1B_for_Motor_PWM_set"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("0"));
    for (int r : {1, 2})
        EXPECT_EQ(cell(10, r), QStringLiteral("PWM_panel_and_Push_0"));
    EXPECT_EQ(rig.m().Selected_Line, 2);
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
}
