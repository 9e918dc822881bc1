#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "mcu/McuRoles.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"
#include "ui/main_window/WindowPages.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

enum Radio
{
    StandAlone,
    Mbed,
    RasPi,
    Slave
};
enum ScanState
{
    NoScan,
    ScannedNoPort,
    ScannedPortOpen
};
enum RadioState
{
    EnabledOn,
    Disabled,
    Off
};

const char* const radioNames[] = {"RadioButton11", "RadioButton12", "RadioButton10", "RadioButton15"};
const char* const commands[] = {"StandAlone_MCU_AVR", "Master_MCU_ARM", "StandAlone_MCU_ARM",
                                "Slave_MCU_AVR"};

QStringList numbered(const char* prefix, int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n);
    return out;
}

class RolesTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    kit::Control& control(const QString& name) { return rig.form().get<kit::Control>(name); }
    kit::CheckBox& box(const char* name) { return rig.get<kit::CheckBox>(name); }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }

    // Every control a role may set, to a state that shows whether the role touched it.
    void preset(Radio radio)
    {
        for (const QString& name : numbered("PopupMenu", 51, 58) + numbered("CheckBox", 7, 14))
            control(name).setEnabled(false);
        for (const char* name : {"PopupMenu1", "PopupMenu60", "PopupMenu61", "PushButton7", "PushButton13",
                                 "PushButton3", "PushButton5", "PushButton8", "CheckBox57", "CheckBox58"})
            control(QLatin1String(name)).setEnabled(false);
        for (const char* name : {"CheckBox59", "CheckBox60"})
            control(QLatin1String(name)).setEnabled(radio == Slave);
        for (const char* name : {"RadioButton10", "RadioButton11", "RadioButton12", "RadioButton15"})
            control(QLatin1String(name)).setEnabled(true);
        for (const char* name : {"CheckBox118", "CheckBox119", "CheckBox120", "CheckBox121"})
            box(name).setValue(radio != Slave, kit::Fire::Never);
    }

    void arrange(Radio radio, ScanState scan, RadioState state)
    {
        preset(radio);
        auto& m = rig.m();
        m.SLAVE_SCAN_is_done = scan == NoScan ? 0 : 1;
        m.CONNECT_PON = scan == ScannedPortOpen ? 1 : 0;
        m.SLV_DET_1 = m.SLV_DET_6 = scan == NoScan ? 0 : 1;
        auto& r = rig.get<kit::RadioButton>(radioNames[radio]);
        if (state == Off)
            rig.get<kit::RadioButton>(radioNames[(radio + 1) % 4]).setValue(true, kit::Fire::Never);
        else
            r.setValue(true, kit::Fire::Never);
        r.setEnabled(state != Disabled);
        m.RECORD_AUTO_PLAY = 1;
        rig.fakes.clock.set(1000 + 10 * int(radio));
        m.Temp_TICK_Time = 400;
    }

    // What each control's Enabled state must be after the radio's handler; absent: unchanged.
    QMap<QString, bool> expectedEnabled(Radio radio, ScanState scan)
    {
        QMap<QString, bool> e;
        const auto all = [&e](const QStringList& names, bool on) {
            for (const QString& n : names)
                e[n] = on;
        };
        const QStringList boxes = numbered("CheckBox", 7, 14);
        const QStringList popups = numbered("PopupMenu", 51, 58);
        switch (radio) {
        case StandAlone:
            all(boxes, false);
            all(popups, false);
            all({"CheckBox57", "CheckBox58", "PopupMenu1"}, true);
            all({"PushButton7", "PushButton13"}, false);
            break;
        case Mbed:
        case RasPi: {
            const bool usable = scan == ScannedPortOpen;
            all({"CheckBox59", "CheckBox60", "PopupMenu1", "RadioButton15"}, true);
            all({"PushButton3", "PushButton5", "PopupMenu60", "PopupMenu61", "RadioButton11"}, false);
            e[QStringLiteral("RadioButton12")] = radio == Mbed;
            if (scan == NoScan)
                all(popups, true);
            e[QStringLiteral("PushButton7")] = !usable;
            e[QStringLiteral("PushButton13")] = usable;
            all(boxes, (radio == Mbed) != usable);
            break;
        }
        case Slave:
            all(boxes, false);
            if (scan != NoScan)
                all({"CheckBox8", "CheckBox13"}, true);
            all({"CheckBox59", "CheckBox60", "PushButton8", "PushButton7", "PushButton13", "PopupMenu60",
                 "PopupMenu61"},
                false);
            all({"PushButton3", "PushButton5"}, true);
            break;
        }
        return e;
    }

    testsupport::AppRig rig;
};

} // namespace

// Four radios x three scan states x three radio states: the Enabled states are set every time,
// the row and the "Int." boxes only for a radio really chosen, the tick mark always.
TEST_F(RolesTest, EveryRadioInEveryState)
{
    for (Radio radio : {StandAlone, Mbed, RasPi, Slave}) {
        for (ScanState scan : {NoScan, ScannedNoPort, ScannedPortOpen}) {
            for (RadioState state : {EnabledOn, Disabled, Off}) {
                SCOPED_TRACE(testing::Message()
                             << radioNames[radio] << " scan " << scan << " state " << state);
                script().deleteAllRows();
                arrange(radio, scan, state);
                QMap<QString, bool> before;
                const QStringList watched =
                    numbered("PopupMenu", 51, 58) + numbered("CheckBox", 7, 14) +
                    QStringList{"PopupMenu1",    "PopupMenu60",   "PopupMenu61",   "PushButton7",
                                "PushButton13",  "PushButton3",   "PushButton5",   "PushButton8",
                                "CheckBox57",    "CheckBox58",    "CheckBox59",    "CheckBox60",
                                "RadioButton10", "RadioButton11", "RadioButton12", "RadioButton15"};
                for (const QString& n : watched)
                    before[n] = control(n).enabled();

                mcu::McuRoles::choose(rig.context(),
                                      *mcu::McuRoles::byCommand(QLatin1String(commands[radio])));

                const QMap<QString, bool> expected = expectedEnabled(radio, scan);
                for (const QString& n : watched) {
                    // A radio run while disabled stays so, but the mbed one enables itself again.
                    EXPECT_EQ(control(n).enabled(), expected.value(n, before[n])) << n.toStdString();
                }

                const bool chosen = state == EnabledOn;
                EXPECT_EQ(rig.m().Temp_TICK_Time, 1000 + 10 * int(radio)) << "the tick mark moves every time";
                ASSERT_EQ(script().listCount(), chosen ? 1 : 0);
                if (chosen) {
                    EXPECT_EQ(script().cell(0, script::record::Command), QLatin1String(commands[radio]));
                    EXPECT_EQ(script().cell(0, script::record::Val1), QString());
                    EXPECT_EQ(script().cell(0, script::record::Ticks), QString::number(600 + 10 * int(radio)));
                    EXPECT_EQ(script().cell(0, script::record::ComGrNo), QStringLiteral("MCU_panel_and_Push_0"));
                    EXPECT_EQ(script().cell(0, script::record::BitWidth), QString());
                }
                switch (radio) {
                case StandAlone:
                    EXPECT_EQ(box("CheckBox118").value(), !chosen);
                    EXPECT_EQ(box("CheckBox119").value(), !chosen);
                    EXPECT_TRUE(box("CheckBox120").value());
                    break;
                case Mbed:
                case RasPi:
                    EXPECT_TRUE(box("CheckBox118").value());
                    EXPECT_EQ(box("CheckBox120").value(), !chosen);
                    EXPECT_EQ(box("CheckBox121").value(), !chosen);
                    break;
                case Slave:
                    EXPECT_EQ(box("CheckBox120").value(), chosen);
                    EXPECT_FALSE(box("CheckBox121").value());
                    break;
                }
            }
        }
    }
}

TEST_F(RolesTest, PortListOpensWithTheStandAloneAndMasterRolesOnly)
{
    auto& ports = rig.get<kit::PopupMenu>("PopupMenu1");
    EXPECT_FALSE(ports.enabled());
    rig.get<kit::RadioButton>("RadioButton15").setValue(true);
    EXPECT_FALSE(ports.enabled());
    rig.get<kit::RadioButton>("RadioButton11").setValue(true);
    EXPECT_TRUE(ports.enabled());
}

TEST_F(RolesTest, ClickedRadiosRecordTheirRowsInOrder)
{
    rig.m().RECORD_AUTO_PLAY = 1;
    for (const char* radio : {"RadioButton10", "RadioButton15", "RadioButton11"})
        rig.get<kit::RadioButton>(radio).setValue(true);
    // After the RasPi master, stand-alone is disabled: its click records nothing.
    ASSERT_EQ(script().listCount(), 2);
    EXPECT_EQ(script().cell(0, script::record::Command), QStringLiteral("StandAlone_MCU_ARM"));
    EXPECT_EQ(script().cell(1, script::record::Command), QStringLiteral("Slave_MCU_AVR"));
    EXPECT_EQ(rig.m().Selected_Line, 1);
}

TEST_F(RolesTest, SlaveRoleRefusesAnalogChannelsFourAndFive)
{
    struct Case
    {
        int row;
        bool refused;
        int adMux; // after; 99 is the value before
    };
    const Case cases[] = {
        {0, false, 99}, {1, false, 99}, {4, false, 99}, {5, true, 99},   {6, true, 99},
        {7, false, 6},  {8, false, 7},  {9, false, 8},  {10, false, 14}, {11, false, 15},
    };
    auto& channel = rig.get<kit::PopupMenu>("PopupMenu7");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.row);
        rig.fakes.dialogs.clear();
        rig.m().AD_MUX = 99;
        channel.setListIndex(k.row, kit::Fire::Never);
        rig.get<kit::RadioButton>("RadioButton11").setValue(true, kit::Fire::Never);
        rig.get<kit::RadioButton>("RadioButton15").setValue(true);
        EXPECT_EQ(rig.m().AD_MUX, k.adMux);
        if (k.refused) {
            ASSERT_EQ(rig.fakes.dialogs.messages().size(), 1);
            EXPECT_EQ(
                rig.fakes.dialogs.messages().first(),
                QStringLiteral("アクセス先がスレーブMCUのため、AD ch.%1 は選択出来ません。").arg(k.row - 1) +
                    QChar(13) + QStringLiteral("別のch.を選択して再度実行して下さい。"));
            EXPECT_EQ(channel.listIndex(), 0);
            // The channel popup's own reset, run in the slave role, gives Bit3 and Bit2 back.
            EXPECT_TRUE(box("CheckBox59").enabled());
            EXPECT_TRUE(box("CheckBox60").enabled());
        } else {
            EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
            EXPECT_EQ(channel.listIndex(), k.row);
        }
    }
    // Run with the radio off: channel 4 is taken, not refused.
    rig.fakes.dialogs.clear();
    channel.setListIndex(5, kit::Fire::Never);
    rig.get<kit::RadioButton>("RadioButton11").setValue(true, kit::Fire::Never);
    mcu::McuRoles::choose(rig.context(), *mcu::McuRoles::byCommand(QStringLiteral("Slave_MCU_AVR")));
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(rig.m().AD_MUX, 4);
}

TEST_F(RolesTest, EachRoleCommandNamesItsOwnRadio)
{
    for (int r = 0; r < 4; ++r) {
        const mcu::Role* role = mcu::McuRoles::byCommand(QLatin1String(commands[r]));
        ASSERT_NE(role, nullptr);
        EXPECT_EQ(rig.context().pages->mcu.*role->control, &rig.get<kit::RadioButton>(radioNames[r]));
    }
    EXPECT_EQ(mcu::McuRoles::byCommand(QStringLiteral("CLR_scan_slave")), nullptr);
}

// A role really chosen records its row first; an "Int." box it changes then records its own row,
// whose ticks count from the role choice.
TEST_F(RolesTest, InterruptBoxRowsFollowTheRoleRow)
{
    struct Case
    {
        const char* radio;
        const char* box;
        bool before;
        const char* roleRow;
        const char* boxRow;
    };
    const Case cases[] = {
        {"RadioButton11", "CheckBox118", true, "StandAlone_MCU_AVR", "PORTC5_INT_off"},
        {"RadioButton10", "CheckBox120", true, "StandAlone_MCU_ARM", "PORTC3_INT_off"},
        {"RadioButton15", "CheckBox120", false, "Slave_MCU_AVR", "PORTC3_INT_on"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.radio);
        script().deleteAllRows();
        rig.get<kit::RadioButton>("RadioButton12").setValue(true, kit::Fire::Never);
        rig.get<kit::RadioButton>(k.radio).setEnabled(true);
        auto& intBox = box(k.box);
        intBox.setEnabled(true);
        intBox.setValue(k.before, kit::Fire::Never);
        rig.m().RECORD_AUTO_PLAY = 1;
        rig.m().Temp_TICK_Time = 100;
        rig.fakes.clock.set(130);

        rig.get<kit::RadioButton>(k.radio).setValue(true);

        ASSERT_EQ(script().listCount(), 2);
        EXPECT_EQ(script().cell(0, script::record::Command), QLatin1String(k.roleRow));
        EXPECT_EQ(script().cell(0, script::record::Ticks), QStringLiteral("30"));
        EXPECT_EQ(script().cell(1, script::record::Command), QLatin1String(k.boxRow));
        EXPECT_EQ(script().cell(1, script::record::Ticks), QStringLiteral("0"));
        EXPECT_EQ(intBox.value(), !k.before);
    }
}

// Connecting locks the role choice: only what the chosen role leaves open stays enabled.
TEST(RoleLocks, ConnectingLocksTheRoleChoice)
{
    struct Case
    {
        Radio radio;
        std::vector<std::pair<const char*, bool>> enabled; // the rest is left as the role set it
    };
    const Case cases[] = {
        {RasPi,
         {{"PopupMenu61", false},
          {"PopupMenu60", false},
          {"RadioButton11", false},
          {"RadioButton12", false},
          {"RadioButton15", true}}},
        {StandAlone,
         {{"PopupMenu61", false},
          {"PopupMenu60", true},
          {"RadioButton10", false},
          {"RadioButton12", false},
          {"RadioButton15", false}}},
        {Mbed,
         {{"PopupMenu61", false},
          {"PopupMenu60", false},
          {"RadioButton10", false},
          {"RadioButton11", false},
          {"RadioButton12", true},
          {"RadioButton15", true}}},
    };
    for (const Case& k : cases) {
        testsupport::AppRig rig;
        rig.open();
        rig.get<kit::RadioButton>(radioNames[k.radio]).setValue(true);
        auto& ports = rig.get<kit::PopupMenu>("PopupMenu1");
        ports.open();
        ASSERT_GT(ports.listCount(), 0);
        ports.setListIndex(0);
        ASSERT_EQ(rig.m().CONNECT_PON, 1) << radioNames[k.radio];
        for (const auto& [name, on] : k.enabled)
            EXPECT_EQ(rig.form().get<kit::Control>(QLatin1String(name)).enabled(), on)
                << radioNames[k.radio] << " " << name;
    }
}
