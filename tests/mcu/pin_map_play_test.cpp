// The pin-function choices against the simulated board: the request on the wire, the panels the
// whole program leaves, recorded rows with the port I/O handlers' own, and plays of recorded choices.
#include "kit/GroupBox.h"
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "support/FunctionControlNames.h"

#include <gtest/gtest.h>

namespace {

const QString McuPush = QStringLiteral("MCU_panel_and_Push_1");

class PinMapPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.get<kit::Timer>("Timer1").fire(); // the version probe, answered
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
        rig.fakes.serial.clearWritten();
    }

    // The role radio as the user chooses it, then the port choice that enables the AVR popup in
    // the stand-alone role.
    void role(const char* radio) { ASSERT_TRUE(rig.chooseRole(radio)); }
    kit::PopupMenu& avr() { return rig.get<kit::PopupMenu>("PopupMenu60"); }
    void packet(int number) { rig.packet(number); }
    QString label(const char* name) { return rig.get<kit::Label>(name).text(); }
    bool enabled(const char* name) { return rig.get<kit::Control>(name).enabled(); }
    QStringList frames() const
    {
        QStringList out;
        for (const QByteArray& w : rig.fakes.serial.writes())
            out << QString::fromLatin1(w.toHex(' ').toUpper());
        return out;
    }
    QStringList commands() { return rig.commands(); }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(PinMapPlayTest, EachChoiceGoesOutAsAReadOfTheIdentifyRegister)
{
    role("RadioButton11");
    ASSERT_TRUE(avr().enabled());
    struct Case
    {
        const char* motorLabel;
        const char* busLabel;
        const char* enables; // TextField240, PopupMenu9, PushButton8, RadioButton16 .. 21
    };
    const Case cases[] = {
        {"Not selected", " Not selected", "000000000"},  {"Not selected", "「SPI」 function", "001111111"},
        {"Stepper Motor", " Not selected", "000000000"}, {"PWM in AVR", " Not selected", "000000000"},
        {"Not selected", " Not selected", "000000000"},  {"Not selected", "「SPI」 function", "001111111"},
        {"PWM in AVR", " Not selected", "000000000"},    {"Not selected", "「I2C」 function", "111000000"},
        {"PWM", "「I2C」 function", "111000000"},        {"Not selected", "「I2C」 function", "111000000"},
    };
    for (int index = 0; index <= 9; ++index) {
        SCOPED_TRACE(index);
        packet(3);
        rig.fakes.serial.clearWritten();
        avr().setListIndex(index, kit::Fire::Always);
        const QString trailer = QString::number(6 + index, 16).toUpper() + QLatin1Char('D');
        EXPECT_EQ(frames(), QStringList{QStringLiteral("31 31 FF 0%1 ").arg(index) + trailer});
        EXPECT_EQ(label("Label21"), QString::fromUtf8(cases[index].motorLabel));
        EXPECT_EQ(label("Label119"), QString::fromUtf8(cases[index].busLabel));
        QString enables;
        for (const char* control : testsupport::functionControlNames)
            enables += enabled(control) ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(enables, QLatin1String(cases[index].enables));
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
        EXPECT_EQ(label("Label44"), QStringLiteral("4")) << "the reply advances the packet number";
        EXPECT_EQ(label("Label6"), QStringLiteral("Read transaction was success !!"));
    }

    // From the start-up packet number.
    for (const auto& [index, frame] : {std::pair{2, "31 F1 FF 02 4D"}, std::pair{9, "31 F1 FF 09 BD"}}) {
        packet(15);
        rig.fakes.serial.clearWritten();
        avr().setListIndex(index, kit::Fire::Always);
        EXPECT_EQ(frames(), QStringList{QLatin1String(frame)});
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
        EXPECT_EQ(label("Label44"), QStringLiteral("0"));
    }
}

TEST_F(PinMapPlayTest, MotorChoiceRecordsItsRowThenTheLockedDirections)
{
    role("RadioButton11");
    rig.recordOn();
    avr().setListIndex(2);
    QStringList expected{QStringLiteral("Motor_only_AVR_M")};
    for (const char* pin : {"PORTB5", "PORTB4", "PORTB3", "PORTB2", "PORTB1", "PORTB0", "PORTD7", "PORTD6",
                            "PORTD5", "PORTD4", "PORTD3", "PORTD2"})
        expected << QLatin1String(pin) + QLatin1String("_is_Out_X");
    EXPECT_EQ(commands(), expected);
    EXPECT_EQ(rig.script().cell(0, script::record::Ticks), QString());
    EXPECT_EQ(rig.m().AVR_Pin_Map_mode, 2);
    EXPECT_TRUE(enabled("PushButton5"));
    EXPECT_TRUE(enabled("PushButton6"));
    EXPECT_EQ(rig.get<kit::GroupBox>("GroupBox3").caption(), QStringLiteral("Rotation mode"));

    // An edited pin is cleared with a row of its own before the frees and locks.
    rig.script().deleteAllRows();
    rig.m().Selected_Line = 0;
    ASSERT_TRUE(rig.settle()); // each choice waits for the reply to the one before
    avr().setListIndex(0);
    rig.editPin("PORTB3");
    rig.script().deleteAllRows();
    ASSERT_TRUE(rig.settle());
    avr().setListIndex(2);
    ASSERT_GE(commands().size(), 2);
    EXPECT_EQ(commands().mid(0, 2), (QStringList{"Motor_only_AVR_M", "PORTB3_EDIT_off"}));
}

TEST_F(PinMapPlayTest, I2cChoiceLeavesTheBusPinsAlikeWithRecordingOnOrOff)
{
    role("RadioButton11");
    QStringList states;
    for (const bool recording : {true, false}) {
        rig.m().RECORD_AUTO_PLAY = recording ? 1 : 0;
        ASSERT_TRUE(rig.settle()); // each choice waits for the reply to the one before
        avr().setListIndex(0);
        rig.editPin("PORTC5", 1);
        rig.editPin("PORTC4", 1);
        ASSERT_TRUE(rig.settle());
        avr().setListIndex(8);
        QString state;
        for (const char* control :
             {"CheckBox57", "CheckBox58", "PopupMenu24", "PopupMenu25", "CheckBox118", "CheckBox119"})
            state += enabled(control) ? QLatin1Char('1') : QLatin1Char('0');
        state += rig.get<kit::CheckBox>("CheckBox57").value() ? QLatin1Char('1') : QLatin1Char('0');
        state += rig.get<kit::CheckBox>("CheckBox58").value() ? QLatin1Char('1') : QLatin1Char('0');
        states << state;
        // "I2C + PWM" shows "PWM" but claims no PWM pin and leaves the pulse controls off.
        EXPECT_EQ(label("Label21"), QStringLiteral("PWM"));
        EXPECT_FALSE(enabled("Slider3"));
        EXPECT_FALSE(enabled("PushButton5"));
    }
    EXPECT_EQ(states, (QStringList{"11000000", "11000000"}));
}

TEST_F(PinMapPlayTest, ReplayedChoicesSendAndMoveOnByTheirReplies)
{
    role("RadioButton11");
    rig.addRow(QStringLiteral("Motor_only_AVR_M"), McuPush);
    rig.addRow(QStringLiteral("I2C_PWM_AVR_M"), McuPush);
    ASSERT_TRUE(rig.playAll());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    QStringList requests;
    for (const QString& f : frames())
        if (f.startsWith(QStringLiteral("31 ")))
            requests << f.mid(6, 5);
    EXPECT_EQ(requests, (QStringList{"FF 02", "FF 08"})) << "each sent once, no retry";
    EXPECT_EQ(avr().listIndex(), 8);
    EXPECT_EQ(label("Label119"), QStringLiteral("「I2C」 function"));
    EXPECT_EQ(rig.m().AVR_Pin_Map_mode, 8);
}

TEST_F(PinMapPlayTest, ReplayedArmChoicesFollowTheMasterRole)
{
    role("RadioButton10");
    avr().setListIndex(4, kit::Fire::Never);
    const auto play = [&](const char* command) {
        rig.script().deleteAllRows();
        rig.addRow(QLatin1String(command), McuPush);
        rig.fakes.serial.clearWritten();
        EXPECT_TRUE(rig.playAll()) << command;
        EXPECT_EQ(rig.status(), QStringLiteral("Done all")) << command;
    };
    play("SPI_only_ARM_M");
    EXPECT_EQ(label("Label119"), QStringLiteral("「SPI」 function"));
    EXPECT_TRUE(enabled("RadioButton16"));
    EXPECT_EQ(rig.m().AVR_Pin_Map_mode, 1);
    play("Motor_only_ARM_M");
    EXPECT_EQ(label("Label119"), QStringLiteral(" Not selected"));
    EXPECT_EQ(label("Label21"), QStringLiteral("Stepper Motor"));
    for (const char* control : {"TextField240", "PopupMenu9", "PushButton8"})
        EXPECT_FALSE(enabled(control)) << control;
    for (const char* radio : {"RadioButton16", "RadioButton17", "RadioButton18", "RadioButton19",
                              "RadioButton20", "RadioButton21"})
        EXPECT_TRUE(enabled(radio)) << radio;
    EXPECT_EQ(rig.m().AVR_Pin_Map_mode, 2);
    bool sent = false;
    for (const QString& f : frames())
        sent |= f.startsWith(QStringLiteral("31 ")) && f.mid(6, 5) == QLatin1String("FF 02");
    EXPECT_TRUE(sent);
}

TEST_F(PinMapPlayTest, SlaveBoxPushesThePinMapOverItsOwnDisplay)
{
    rig.slaveRole(0);
    rig.get<kit::PopupMenu>("PopupMenu51").setListIndex(2, kit::Fire::Never);
    rig.get<kit::PopupMenu>("PopupMenu54").setListIndex(3, kit::Fire::Never);
    rig.get<kit::CheckBox>("CheckBox8").setValue(true); // "Slave No.1", whose function is none
    for (const char* popup :
         {"PopupMenu16", "PopupMenu17", "PopupMenu18", "PopupMenu19", "PopupMenu20", "PopupMenu21",
          "PopupMenu30", "PopupMenu31", "PopupMenu32", "PopupMenu33", "PopupMenu34", "PopupMenu35"})
        EXPECT_EQ(rig.get<kit::PopupMenu>(popup).listIndex(), 4) << popup;
    EXPECT_FALSE(enabled("CheckBox49"));
    EXPECT_EQ(label("Label21"), QStringLiteral("PWM in AVR"));
    EXPECT_EQ(label("Label119"), QStringLiteral(" Not selected"));
    EXPECT_FALSE(enabled("CheckBox57"));
    EXPECT_FALSE(enabled("CheckBox58"));
    EXPECT_EQ(rig.m().AVR_Pin_Map_mode, 0);
}
