// The PWM / Motor page driven through its controls against the simulated board.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "peripherals/motor/MotorChecks.h"
#include "script/PlayRig.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

namespace {

const QString Setting = QStringLiteral("PWM_panel_and_Push_0");
const QString Sending = QStringLiteral("PWM_panel_and_Push_1");
const QString Return = QString(QChar(13));
const QString Tab = QString(QChar(9));

class MotorPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.fakes.serial.clearWritten();
        rig.fakes.dialogs.clear();
    }

    // What the pin map leaves for "Motor only" and for "PWM only".
    void motorOnly()
    {
        rig.m().AVR_Pin_Map_mode = 2;
        for (const char* name : {"PopupMenu2", "CheckBox1", "CheckBox2", "RadioButton1", "RadioButton2",
                                 "PopupMenu3", "PushButton5", "PushButton3"})
            rig.form().control(QLatin1String(name)).setEnabled(true);
    }
    void pwmOnly()
    {
        rig.m().AVR_Pin_Map_mode = 3;
        for (const char* name : {"PushButton5", "PushButton3", "Slider3", "TextField81", "TextField182"})
            rig.form().control(QLatin1String(name)).setEnabled(true);
    }
    void recording(qint64 at = 0)
    {
        rig.fakes.clock.set(at);
        rig.m().RECORD_AUTO_PLAY = 1;
        rig.m().Temp_TICK_Time = double(at);
    }

    template <class T> T& get(const char* name) { return rig.get<T>(name); }
    kit::TextField& field(const char* name) { return get<kit::TextField>(name); }
    kit::PopupMenu& popup(const char* name) { return get<kit::PopupMenu>(name); }
    QString text(const char* name) { return field(name).text(); }
    QString label(const char* name) { return get<kit::Label>(name).text(); }
    // Typed into the field and confirmed with the key.
    void enter(const char* name, const char* typed, const QString& key = Return)
    {
        field(name).setText(QLatin1String(typed));
        field(name).typeKey(key);
    }
    void execute() { get<kit::PushButton>("PushButton5").push(); }
    void stop() { get<kit::PushButton>("PushButton3").push(); }
    QString tx() { return text("TextField1"); }
    QString digit() { return label("Label44"); }
    QByteArray sent() { return rig.fakes.serial.written(); }
    QStringList commands()
    {
        QStringList out;
        for (int r = 0; r < rig.script().listCount(); ++r)
            out << rig.script().cell(r, script::record::Command);
        return out;
    }
    QStringList row(int r) { return rig.script().rowCells(r); }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(MotorPanelTest, ExecuteSendsTheMotorSettingsPacketAndStoresTheChosenMotor)
{
    motorOnly();
    popup("PopupMenu2").setListIndex(1);
    get<kit::CheckBox>("CheckBox1").setValue(false);
    get<kit::CheckBox>("CheckBox2").setValue(true);
    get<kit::RadioButton>("RadioButton2").setValue(true);
    field("TextField4").setText(QStringLiteral("1999")); // no Return
    popup("PopupMenu3").setListIndex(3);
    popup("PopupMenu4").setListIndex(2);
    ASSERT_EQ(digit(), QStringLiteral("F"));
    execute();

    EXPECT_EQ(tx(), QStringLiteral("30FB3533361437023200380039004DFF4EFF300731CF3323341A"));
    EXPECT_EQ(sent(), QByteArray::fromHex("30FB3533361437023200380039004DFF4EFF300731CF3323341A6D"));
    EXPECT_EQ(label("Label24"), QStringLiteral("Cycle time = 1[mS]"));
    const auto& m = rig.m();
    EXPECT_EQ(m.Sleep_a, 1);
    EXPECT_EQ(m.Enable_a, 0);
    EXPECT_EQ(m.Direction_a, 1);
    EXPECT_EQ(m.Speed_a, 1999);
    EXPECT_EQ(m.MicroStep_a, 2);
    EXPECT_EQ(m.DivideVal_a, 8);
    EXPECT_EQ(m.Speed_e, 65535);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.fakes.board.reg(0x30), 0x07);
    EXPECT_EQ(rig.fakes.board.reg(0x31), 0xCF);
    EXPECT_EQ(rig.fakes.board.reg(0x34), 0x1A);

    // Step with 200 steps: only the mode pairs and the step value change.
    get<kit::RadioButton>("RadioButton4").setValue(true);
    field("TextField5").setText(QStringLiteral("200"));
    rig.fakes.serial.clearWritten();
    execute();
    const QString step =
        QStringLiteral("30") + digit() + QStringLiteral("B3533361437033208380039C74DFF4EFF300731CF3323341A");
    EXPECT_EQ(tx(), step);
    EXPECT_EQ(sent(), testsupport::frame(QByteArray::fromHex(step.toLatin1())));
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.fakes.board.reg(0x32), 0x08);
    EXPECT_EQ(rig.fakes.board.reg(0x39), 0xC7);
}

TEST_F(MotorPanelTest, PwmOnlyWithTheStartValuesAndTheSlaveRole)
{
    pwmOnly();
    popup("PopupMenu4").setListIndex(5);
    execute();
    EXPECT_EQ(sent(), QByteArray::fromHex("30FB3520369437023200380039004DFF4EFF30FF31FF3323341D7D"));
    EXPECT_EQ(rig.m().Speed_a, 65535);
    ASSERT_TRUE(rig.settle());

    get<kit::RadioButton>("RadioButton15").setValue(true, kit::Fire::Never);
    rig.m().SELECT_SLAVE_COUNT = 1;
    execute();
    EXPECT_EQ(tx(), QStringLiteral("B0") + digit() +
                        QStringLiteral("B3520369437023200380039004DFF4EFF30FF31FF3323341D"));
}

TEST_F(MotorPanelTest, MotorsYAndZShareOneSleepBitOnTheWire)
{
    motorOnly();
    popup("PopupMenu4").setListIndex(1);
    popup("PopupMenu2").setListIndex(2); // Y asleep, as it starts
    execute();
    ASSERT_TRUE(rig.settle());
    popup("PopupMenu2").setListIndex(3);
    get<kit::CheckBox>("CheckBox1").setValue(false); // Z awake
    execute();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.fakes.board.reg(0x36) & 0x20, 0);
    EXPECT_EQ(rig.m().Sleep_d, 1);

    popup("PopupMenu2").setListIndex(2);
    get<kit::CheckBox>("CheckBox1").setValue(false);
    execute();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.fakes.board.reg(0x36) & 0x20, 0x20);
}

// Texts the program put in (a replayed row, say) go out as they stand, held within 16 bits; what
// the user types is taken through the field's entry first (FieldEntries).
TEST_F(MotorPanelTest, TextsPutInByProgramAreHeldWithinSixteenBits)
{
    pwmOnly();
    popup("PopupMenu4").setListIndex(5);
    const struct
    {
        const char* period;
        const char* count;
        const char* pairs; // 38, 39, 30, 31
        const char* cycle;
    } cases[] = {
        {"70000", "1", "380039003 0FF31FF", "4194.3"}, {"-5", "0", "380039003000 3100", "0.064"},
        {"1999", "", "3800390030073 1CF", "128"},      {"1999", "abc", "3800390030073 1CF", "128"},
        {"1999", "70000", "38FF39FF30073 1CF", "128"}, {"1999", "65535", "38FF39FE30073 1CF", "128"},
    };
    for (const auto& c : cases) {
        field("TextField4").setText(QLatin1String(c.period));
        field("TextField5").setText(QLatin1String(c.count));
        execute();
        const QString pairs = QString::fromLatin1(c.pairs).remove(QLatin1Char(' '));
        EXPECT_EQ(tx().mid(20, 8) + tx().mid(36, 8), pairs) << c.period << " " << c.count;
        EXPECT_EQ(label("Label24"),
                  QStringLiteral("Cycle time = ") + QLatin1String(c.cycle) + QStringLiteral("[mS]"));
        // The field keeps the text it was given.
        EXPECT_EQ(text("TextField4"), QLatin1String(c.period));
        ASSERT_TRUE(rig.settle());
    }
}

TEST_F(MotorPanelTest, ExecuteRefusesAfterStoringThePage)
{
    const struct
    {
        const char* what;
        int pinMap;
        int motor;
        int microStep;
        int divider;
        bool slaveRole;
        peripherals::motor::MotorChecks::Refusal refusal;
    } cases[] = {
        {"no motor", 2, 0, 3, 2, false, peripherals::motor::MotorChecks::NoMotor},
        {"no micro-step", 2, 1, 0, 2, false, peripherals::motor::MotorChecks::NoMicroStep},
        {"no divider, motor only", 2, 1, 3, 0, false, peripherals::motor::MotorChecks::NoDivider},
        {"no divider, no pin map", 0, 0, 0, 0, false, peripherals::motor::MotorChecks::NoDivider},
        {"no slave", 3, 0, 0, 5, true, peripherals::motor::MotorChecks::NoSlave},
    };
    motorOnly();
    recording(10);
    for (const auto& c : cases) {
        rig.m().AVR_Pin_Map_mode = c.pinMap;
        popup("PopupMenu2").setListIndex(c.motor, kit::Fire::Never);
        popup("PopupMenu3").setListIndex(c.microStep, kit::Fire::Never);
        popup("PopupMenu4").setListIndex(c.divider, kit::Fire::Never);
        get<kit::RadioButton>("RadioButton15").setValue(c.slaveRole, kit::Fire::Never);
        rig.m().Speed_a = 65535;
        rig.m().Speed = 65535;
        field("TextField4").setText(QStringLiteral("300"));
        get<kit::Label>("Label24").setText(QString());
        rig.fakes.dialogs.clear();
        rig.fakes.serial.clearWritten();

        execute();
        EXPECT_EQ(rig.messages(), QStringList{peripherals::motor::MotorChecks::message(c.refusal)}) << c.what;
        EXPECT_TRUE(sent().isEmpty()) << c.what;
        EXPECT_EQ(rig.script().listCount(), 0) << c.what;
        EXPECT_EQ(rig.m().Speed, 300) << c.what;
        EXPECT_EQ(rig.m().Speed_a, c.motor == 1 ? 300 : 65535) << c.what;
        EXPECT_TRUE(label("Label24").startsWith(QStringLiteral("Cycle time = "))) << c.what;
    }
}

TEST_F(MotorPanelTest, ForcedStopSendsTheStopPacket)
{
    const struct
    {
        const char* digit;
        bool slaveRole;
        const char* bytes;
    } cases[] = {
        {"0", false, "30023200330334183D"},
        {"F", false, "30F232003303341 82D"},
        {"5", true, "B0523200330334180D"},
    };
    rig.m().SELECT_SLAVE_COUNT = 1;
    get<kit::RadioButton>("RadioButton4").setValue(true); // Step shown: the stop still writes 0x32 = 00
    for (const auto& c : cases) {
        get<kit::Label>("Label44").setText(QLatin1String(c.digit));
        get<kit::RadioButton>("RadioButton15").setValue(c.slaveRole, kit::Fire::Never);
        rig.fakes.serial.clearWritten();
        rig.fakes.clock.set(500);
        stop();
        EXPECT_EQ(sent(), QByteArray::fromHex(QByteArray(c.bytes).replace(' ', ""))) << c.digit;
        EXPECT_EQ(rig.m().Temp_TICK_Time, 500);
        ASSERT_TRUE(rig.settle());
    }
    EXPECT_TRUE(get<kit::RadioButton>("RadioButton4").value());
}

TEST_F(MotorPanelTest, ForcedStopRecordsBeforeItsSlaveCheck)
{
    get<kit::PushButton>("PushButton3").setEnabled(true);
    get<kit::RadioButton>("RadioButton15").setValue(true, kit::Fire::Never);
    recording(100);
    rig.fakes.clock.set(160);
    field("TextField1").setText(QStringLiteral("kept"));
    stop();
    EXPECT_EQ(commands(), QStringList{"CLR_Motor_setting"});
    EXPECT_EQ(row(0),
              (QStringList{"*", "OFF", "CLR_Motor_setting", "XX", "", "60", "", "", "", "", Sending, ""}));
    EXPECT_EQ(rig.messages(), QStringList{peripherals::motor::MotorChecks::message(
                                  peripherals::motor::MotorChecks::NoSlave)});
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(tx(), QStringLiteral("kept"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 100);

    // Pushed by program while disabled: sent, but nothing recorded.
    get<kit::PushButton>("PushButton3").setEnabled(false);
    rig.m().SELECT_SLAVE_COUNT = 2;
    stop();
    EXPECT_EQ(rig.script().listCount(), 1);
    EXPECT_FALSE(sent().isEmpty());
    EXPECT_EQ(rig.m().Temp_TICK_Time, 160);
}

TEST_F(MotorPanelTest, BoxesAndRadiosRecordOnlyWhileEnabled)
{
    const struct
    {
        const char* control;
        bool enabled;
        bool value;
        bool recordingOn;
        const char* command; // "" for no row
    } cases[] = {
        {"CheckBox1", true, false, true, "Motor_Sleep_off"},
        {"CheckBox1", true, true, true, "Motor_Sleep_on"},
        {"CheckBox1", false, false, true, ""},
        {"CheckBox1", true, true, false, ""},
        {"CheckBox2", true, true, true, "Motor_Enable_on"},
        {"CheckBox2", true, false, true, "Motor_Enable_off"},
        {"RadioButton2", true, true, true, "Rotation_is_Right"},
        {"RadioButton1", true, true, true, "Rotation_is_Left"},
        {"RadioButton2", false, true, true, ""},
        {"RadioButton4", true, true, true, "Step_mode_on"},
        {"RadioButton3", true, true, true, "Continue_mode_on"},
        {"RadioButton4", true, true, false, ""},
    };
    qint64 now = 0;
    for (const auto& c : cases) {
        kit::Control& control = rig.form().control(QLatin1String(c.control));
        control.setEnabled(c.enabled);
        rig.m().RECORD_AUTO_PLAY = c.recordingOn ? 1 : 0;
        rig.m().Temp_TICK_Time = double(now);
        now += 90;
        rig.fakes.clock.set(now);
        const int before = rig.script().listCount();
        if (auto* box = dynamic_cast<kit::CheckBox*>(&control))
            box->setValue(c.value);
        else
            static_cast<kit::RadioButton&>(control).setValue(c.value);

        const bool recorded = *c.command != 0;
        ASSERT_EQ(rig.script().listCount(), before + (recorded ? 1 : 0)) << c.control << " " << c.command;
        if (recorded) {
            const int r = rig.m().Selected_Line;
            EXPECT_EQ(rig.script().cell(r, script::record::Command), QLatin1String(c.command));
            EXPECT_EQ(rig.script().cell(r, script::record::Ticks), QStringLiteral("90"));
            EXPECT_EQ(rig.script().cell(r, script::record::ComGrNo), Setting);
            EXPECT_EQ(rig.script().cell(r, script::record::Val1), QString());
        }
        EXPECT_EQ(rig.m().Temp_TICK_Time, double(now)) << c.control;
    }
    // The boxes and radios change nothing but the script and the mark.
    EXPECT_EQ(rig.m().Sleep, 0);
    EXPECT_EQ(rig.m().Direction, 0);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(MotorPanelTest, PopupsRecordTheirRowEvenWhileDisabled)
{
    recording(0);
    ASSERT_FALSE(popup("PopupMenu3").enabled());
    rig.fakes.clock.set(30);
    popup("PopupMenu3").setListIndex(3);
    EXPECT_EQ(rig.m().MicroStep, 2);
    popup("PopupMenu3").setListIndex(0);
    EXPECT_EQ(rig.m().MicroStep, 2);
    popup("PopupMenu4").setListIndex(4);
    EXPECT_EQ(rig.m().DivideVal, 256);
    popup("PopupMenu4").setListIndex(0);
    EXPECT_EQ(rig.m().DivideVal, 256);
    EXPECT_EQ(commands(),
              (QStringList{"Micro_Step_is_16", "Select_Micro_Step", "DIV_NUM_is_256", "Select_DIV_NUM"}));
    EXPECT_EQ(row(0),
              (QStringList{"*", "OFF", "Micro_Step_is_16", "XX", "", "30", "", "", "", "", Setting, ""}));
    EXPECT_EQ(label("Label24"), QStringLiteral("Cycle time = 1048.58[mS]"));
    EXPECT_EQ(label("Label78"), QStringLiteral("Pulse width = 1048.58[mS]"));

    rig.m().RECORD_AUTO_PLAY = 0;
    rig.fakes.clock.set(99);
    popup("PopupMenu4").setListIndex(1);
    EXPECT_EQ(rig.script().listCount(), 4);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 99);
    EXPECT_EQ(label("Label78"), QStringLiteral("Pulse width = 4.096[mS]"));
}

TEST_F(MotorPanelTest, StepCountIsCorrectedAndRecordedOnReturnOrTab)
{
    recording(0);
    const struct
    {
        const char* typed;
        QString key;
        const char* shown; // nullptr: the key does nothing
    } cases[] = {
        {"70000", Return, "65535"}, {"65536", Tab, "65535"},
        {"0", Return, "1"},         {"-70000", Tab, "1"},
        {"", Return, ""},           {"abc", Return, "abc"},
        {"1.5", Return, "1.5"},     {"7", QStringLiteral("8"), nullptr},
    };
    qint64 now = 0;
    for (const auto& c : cases) {
        now += 10;
        rig.fakes.clock.set(now);
        const int before = rig.script().listCount();
        const double mark = rig.m().Temp_TICK_Time;
        field("TextField5").setText(QLatin1String(c.typed));
        EXPECT_FALSE(field("TextField5").typeKey(c.key)) << c.typed;
        if (!c.shown) {
            EXPECT_EQ(rig.script().listCount(), before);
            EXPECT_EQ(rig.m().Temp_TICK_Time, mark);
            continue;
        }
        EXPECT_EQ(text("TextField5"), QLatin1String(c.shown)) << c.typed;
        ASSERT_EQ(rig.script().listCount(), before + 1);
        EXPECT_EQ(rig.script().cell(before, script::record::Command), QStringLiteral("MOTOR_step_count"));
        EXPECT_EQ(rig.script().cell(before, script::record::Val1), QLatin1String(c.shown));
        EXPECT_EQ(rig.m().Temp_TICK_Time, double(now));
    }
}

TEST_F(MotorPanelTest, ChoosingAMotorShowsItsSetAndEveryChangedControlRecords)
{
    motorOnly();
    recording(0);
    rig.fakes.clock.set(50);
    popup("PopupMenu2").setListIndex(2);
    EXPECT_EQ(get<kit::RadioButton>("RadioButton1").caption(), QStringLiteral("Down"));
    EXPECT_EQ(get<kit::RadioButton>("RadioButton2").caption(), QStringLiteral("Up"));
    EXPECT_EQ(commands(), (QStringList{"Select_Elevation_Motor", "Micro_Step_is_32", "DIV_NUM_is_1024"}));
    EXPECT_EQ(rig.script().cell(0, script::record::Ticks), QStringLiteral("50"));
    EXPECT_EQ(rig.script().cell(0, script::record::ComGrNo), Setting);
    EXPECT_EQ(label("Label24"), QStringLiteral("Cycle time = 4194.3[mS]"));
    EXPECT_EQ(text("TextField4"), QStringLiteral("65535"));

    // X gets its own set through the OCR1A field; Y keeps its start values.
    rig.m().RECORD_AUTO_PLAY = 0;
    popup("PopupMenu2").setListIndex(1);
    EXPECT_EQ(get<kit::RadioButton>("RadioButton1").caption(), QStringLiteral("Left"));
    get<kit::CheckBox>("CheckBox1").setValue(false);
    get<kit::RadioButton>("RadioButton2").setValue(true);
    popup("PopupMenu3").setListIndex(1);
    popup("PopupMenu4").setListIndex(2);
    enter("TextField4", "2000");
    EXPECT_EQ(rig.m().Speed_a, 2000);
    EXPECT_EQ(rig.m().Speed_e, 65535);

    popup("PopupMenu2").setListIndex(2);
    EXPECT_TRUE(get<kit::CheckBox>("CheckBox1").value());
    EXPECT_TRUE(get<kit::RadioButton>("RadioButton1").value());
    EXPECT_EQ(popup("PopupMenu3").listIndex(), 4);
    EXPECT_EQ(popup("PopupMenu4").listIndex(), 5);
    EXPECT_EQ(text("TextField4"), QStringLiteral("65535"));

    popup("PopupMenu2").setListIndex(1);
    EXPECT_FALSE(get<kit::CheckBox>("CheckBox1").value());
    EXPECT_TRUE(get<kit::RadioButton>("RadioButton2").value());
    EXPECT_EQ(popup("PopupMenu3").listIndex(), 1);
    EXPECT_EQ(popup("PopupMenu4").listIndex(), 2);
    EXPECT_EQ(text("TextField4"), QStringLiteral("2000"));
    EXPECT_EQ(get<kit::Slider>("Slider1").value(), 65535 - 2000);
    EXPECT_EQ(rig.m().Speed, 2000);
    EXPECT_EQ(rig.m().MicroStep, 0);
    EXPECT_EQ(rig.m().DivideVal, 8);

    // The heading loads nothing and puts "Left" and "Right" back.
    popup("PopupMenu2").setListIndex(2);
    popup("PopupMenu2").setListIndex(0);
    EXPECT_EQ(get<kit::RadioButton>("RadioButton2").caption(), QStringLiteral("Right"));
    EXPECT_EQ(rig.m().Speed, 65535);
}

TEST_F(MotorPanelTest, MotorModeHoldsPulseWidthAtHalfThePeriod)
{
    motorOnly();
    // The slider starts at 0 (OCR1A 65535), so that case comes last, where it is a move.
    const int cases[][2] = {{1001, 501}, {1000, 500}, {7, 4}, {3, 2}, {1, 1}, {0, 0}, {65535, 32768}};
    for (const auto& c : cases) {
        get<kit::Slider>("Slider1").setValue(65535 - c[0]);
        EXPECT_EQ(rig.m().Speed, c[0]);
        EXPECT_EQ(rig.m().Speed2, c[1]) << c[0];
        EXPECT_EQ(text("TextField81"), QString::number(c[1]));
        EXPECT_EQ(text("TextField4"), QString::number(c[0]));
    }
    EXPECT_EQ(text("TextField182"), QStringLiteral("50.0008"));
    // OCR1B cannot be moved by itself.
    get<kit::Slider>("Slider3").setValue(100);
    EXPECT_EQ(rig.m().Speed2, 32768);
}

TEST_F(MotorPanelTest, PulseWidthNeverExceedsThePeriod)
{
    pwmOnly();
    recording(0);
    enter("TextField81", "40000");
    EXPECT_EQ(rig.m().Speed2, 40000);
    enter("TextField4", "30000");
    EXPECT_EQ(rig.m().Speed2, 30000);
    EXPECT_EQ(text("TextField81"), QStringLiteral("30000"));
    EXPECT_EQ(text("TextField182"), QStringLiteral("100"));
    enter("TextField4", "65535");
    enter("TextField81", "40000");
    enter("TextField4", "50000");
    EXPECT_EQ(rig.m().Speed2, 40000);
    // Above OCR1A the slider goes back to OCR1A's place.
    enter("TextField81", "60000");
    EXPECT_EQ(text("TextField81"), QStringLiteral("50000"));

    // A fraction ends as the next whole number up, through the slider.
    enter("TextField4", "1000.7");
    EXPECT_EQ(text("TextField4"), QStringLiteral("1001"));
    EXPECT_EQ(rig.m().Speed, 1001);
    enter("TextField81", "12.6");
    EXPECT_EQ(text("TextField81"), QStringLiteral("13"));
    EXPECT_EQ(rig.m().Speed2, 13);
    // The same value in another form leaves the slider, and the text stays as typed.
    enter("TextField81", "50");
    rig.fakes.clock.set(70);
    enter("TextField81", "050");
    EXPECT_EQ(text("TextField81"), QStringLiteral("050"));
    EXPECT_EQ(rig.m().Speed2, 50);
    const int last = rig.script().listCount() - 1;
    EXPECT_EQ(rig.script().cell(last, script::record::Command), QStringLiteral("OCR1B_for_Motor_PWM_set"));
    EXPECT_EQ(rig.script().cell(last, script::record::Val1), QStringLiteral("050"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 70);
    EXPECT_EQ(label("Label78"), QStringLiteral("Pulse width = 3.264[mS]"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(MotorPanelTest, PeriodFieldStoresTheWholePagePulseFieldOnlyReadsIt)
{
    motorOnly();
    popup("PopupMenu2").setListIndex(3);
    get<kit::CheckBox>("CheckBox2").setValue(true);
    enter("TextField4", "-12");
    EXPECT_EQ(text("TextField4"), QStringLiteral("1"));
    EXPECT_EQ(rig.m().Speed_d, 1);
    EXPECT_EQ(rig.m().Enable_d, 0);
    EXPECT_EQ(label("Label24"), QStringLiteral("Cycle time = 0.128[mS]"));

    get<kit::CheckBox>("CheckBox1").setValue(false);
    field("TextField81").setEnabled(true);
    enter("TextField81", "1");
    EXPECT_EQ(rig.m().Sleep, 1);
    EXPECT_EQ(rig.m().Sleep_d, 0);
}

TEST_F(MotorPanelTest, ARecordedSessionPlaysItsSendersAgain)
{
    // The version probe answered long ago: nothing else is to go out.
    rig.m().timer_action_state = 1;
    rig.get<kit::Timer>("Timer1").stop();
    motorOnly();
    recording(0);
    rig.fakes.clock.set(60);
    popup("PopupMenu2").setListIndex(2);
    rig.fakes.clock.set(120);
    popup("PopupMenu3").setListIndex(3);
    rig.fakes.clock.set(200);
    popup("PopupMenu4").setListIndex(2);
    rig.fakes.clock.set(300);
    get<kit::RadioButton>("RadioButton4").setValue(true);
    rig.fakes.clock.set(400);
    enter("TextField5", "200");
    rig.fakes.clock.set(500);
    enter("TextField4", "1249");
    rig.fakes.clock.set(600);
    execute();
    ASSERT_TRUE(rig.settle());
    rig.fakes.clock.set(700);
    stop();
    ASSERT_TRUE(rig.settle());

    const QStringList expected[] = {
        {"Select_Elevation_Motor", "", "60", Setting},
        {"Micro_Step_is_32", "", "0", Setting},
        {"DIV_NUM_is_1024", "", "0", Setting},
        {"Micro_Step_is_16", "", "60", Setting},
        {"DIV_NUM_is_8", "", "80", Setting},
        {"Step_mode_on", "", "100", Setting},
        {"MOTOR_step_count", "200", "100", Setting},
        {"OCR1A_for_Motor_PWM_set", "1249", "0", Setting},
        {"Execute_Mot_PWM_setting", "", "100", Sending},
        {"CLR_Motor_setting", "", "200", Sending},
    };
    ASSERT_EQ(rig.script().listCount(), int(std::size(expected)));
    for (int r = 0; r < rig.script().listCount(); ++r) {
        const QStringList cells = row(r);
        EXPECT_EQ((QStringList{cells[script::record::Command], cells[script::record::Val1], cells[script::record::Ticks],
                               cells[script::record::ComGrNo]}),
                  expected[r])
            << r;
    }
    EXPECT_EQ(rig.m().Speed2, 625);

    // The two senders' rows, played: each sends its packet again with the digit of the moment.
    rig.m().RECORD_AUTO_PLAY = 0;
    QList<QStringList> senders;
    for (int r = 0; r < rig.script().listCount(); ++r)
        if (rig.script().cell(r, script::record::ComGrNo) == Sending)
            senders << row(r);
    rig.script().deleteAllRows();
    for (const QStringList& cells : senders)
        rig.script().addRow(cells);
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1")); // one pass
    rig.fakes.board.clearLogs();
    const QString first = digit();
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    const QList<QByteArray>& frames = rig.fakes.board.frames();
    ASSERT_EQ(frames.size(), 2);
    const QString execute = QStringLiteral("B3530369437033208380039C74D024E71300431E13323341A");
    EXPECT_EQ(frames[0],
              testsupport::frame(QByteArray::fromHex((QStringLiteral("30") + first + execute).toLatin1())));
    const QString second = QString::number((first.toInt(nullptr, 16) + 1) % 16, 16).toUpper();
    EXPECT_EQ(frames[1], testsupport::frame(QByteArray::fromHex(
                             (QStringLiteral("30") + second + QStringLiteral("2320033033418")).toLatin1())));
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

TEST_F(MotorPanelTest, WithNoPeriodTheDutyReadsZero)
{
    pwmOnly();
    // Dragged to the end: OCR1A 0 pulls OCR1B to 0.
    get<kit::Slider>("Slider1").setValue(65535);
    EXPECT_EQ(text("TextField182"), QStringLiteral("0"));
    EXPECT_EQ(label("Label24"), QStringLiteral("Cycle time = 0.064[mS]"));
    EXPECT_EQ(label("Label78"), QStringLiteral("Pulse width = 0.064[mS]"));

    // Entered: two zeros stay as typed and stand for 0.
    enter("TextField4", "2000");
    enter("TextField81", "1000");
    EXPECT_EQ(text("TextField182"), QStringLiteral("50"));
    enter("TextField4", "00");
    EXPECT_EQ(rig.m().Speed, 0);
    EXPECT_EQ(text("TextField182"), QStringLiteral("0"));
}
