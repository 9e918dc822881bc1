#include "app/TabChange.h"
#include "mcu/TabCommands.h"
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"

#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

class TabChangeTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    kit::TabPanel& tabs() { return rig.get<kit::TabPanel>("TabPanel1"); }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    kit::CheckBox& box(const char* name) { return rig.get<kit::CheckBox>(name); }
    kit::PushButton& button(const char* name) { return rig.get<kit::PushButton>(name); }

    // The panel put on another page without a pass, so that the next change is a real one.
    void standOn(int tab) { tabs().setValue(tab, kit::Fire::Never); }

    testsupport::AppRig rig;
};

} // namespace

TEST_F(TabChangeTest, EveryTabButFirmwareRecordsItsOwnCommand)
{
    const struct
    {
        int tab;
        const char* caption;
        const char* command; // nullptr: no row
    } cases[] = {
        {0, "MCU", "TabPanel_is_MCU"},
        {1, "Binary", "TabPanel_is_Binary"},
        {2, "REGs", "TabPanel_is_REGs"},
        {3, "REGs adr.", "TabPanel_is_CIREG_ADR"},
        {4, "PIO", "TabPanel_is_PIO"},
        {5, "SPI / I2C", "TabPanel_is_SPI"},
        {6, "Analog", "TabPanel_is_Analog"},
        {7, "PWM / Motor", "TabPanel_is_PWM"},
        {8, "LCD", "TabPanel_is_LCD"},
        {9, "      ", "TabPanel_is_Burst"},
        {10, "Firm.", nullptr},
    };
    rig.recordOn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(tabs().caption(c.tab), u(c.caption));
        script().deleteAllRows();
        standOn(c.tab == 0 ? 1 : 0);
        tabs().setValue(c.tab);
        if (!c.command) {
            EXPECT_EQ(script().listCount(), 0);
            EXPECT_EQ(mcu::TabCommands::command(c.tab), QString());
            continue;
        }
        ASSERT_EQ(script().listCount(), 1);
        EXPECT_EQ(script().rowCells(0).mid(0, 12),
                  (QStringList{u("*"), u("OFF"), u(c.command), u("XX"), QString(), u("0"), QString(),
                               QString(), QString(), QString(), u("MCU_panel_and_Push_0"), QString()}));
        EXPECT_EQ(rig.m().Selected_Line, 0);
        EXPECT_TRUE(script().selected(0));
        EXPECT_EQ(mcu::TabCommands::command(c.tab), u(c.command));
        EXPECT_EQ(mcu::TabCommands::tabOf(u(c.command)), c.tab);
    }
    EXPECT_EQ(mcu::TabCommands::tabOf(u("TabPanel_is_Firm")), -1);
    EXPECT_EQ(mcu::TabCommands::tabOf(u("tabpanel_is_mcu")), -1);
    EXPECT_EQ(mcu::TabCommands::group(), u("MCU_panel_and_Push_0"));
}

TEST_F(TabChangeTest, TicksCountFromTheLastMarkAndEveryPassRestartsIt)
{
    rig.recordOn();
    rig.m().Temp_TICK_Time = 10;
    rig.fakes.clock.set(70);
    tabs().setValue(2);
    EXPECT_EQ(script().cell(0, script::record::Ticks), u("60"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 70);

    // No row, and still a new mark: the switch off, recording off, the firmware tab.
    rig.fakes.clock.set(100);
    box("CheckBox133").setValue(false);
    tabs().setValue(3);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 100);
    box("CheckBox133").setValue(true);
    rig.m().RECORD_AUTO_PLAY = 0;
    rig.fakes.clock.set(130);
    tabs().setValue(4);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 130);
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.fakes.clock.set(150);
    tabs().setValue(10);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 150);
    EXPECT_EQ(script().listCount(), 1);

    rig.fakes.clock.set(155);
    tabs().setValue(8);
    EXPECT_EQ(script().cell(1, script::record::Ticks), u("5"));
}

TEST_F(TabChangeTest, TheRowGoesAfterTheSelectedRow)
{
    rig.addScriptRows(5);
    rig.recordOn();
    rig.m().Selected_Line = 2;
    tabs().setValue(5);
    ASSERT_EQ(script().listCount(), 6);
    EXPECT_EQ(script().cell(3, script::record::Command), u("TabPanel_is_SPI"));
    EXPECT_EQ(script().cell(4, 0), u("row3"));
    EXPECT_EQ(rig.m().Selected_Line, 3);

    rig.m().Selected_Line = 5;
    tabs().setValue(6);
    EXPECT_EQ(script().cell(6, script::record::Command), u("TabPanel_is_Analog"));
    EXPECT_EQ(rig.m().Selected_Line, 6);
}

TEST_F(TabChangeTest, AClickOnATabRunsTheSamePass)
{
    rig.recordOn();
    box("CheckBox76").setValue(true, kit::Fire::Never);
    rig.get<kit::TextField>("TextField47").setText(u("7"));
    auto* widget = qobject_cast<QTabWidget*>(tabs().widget());
    ASSERT_NE(widget, nullptr);
    widget->setCurrentIndex(3);
    EXPECT_EQ(tabs().value(), 3);
    EXPECT_EQ(script().cell(0, script::record::Command), u("TabPanel_is_CIREG_ADR"));
    // Relabelled as the map stands: the unconfirmed text goes into the caption as typed.
    EXPECT_EQ(box("CheckBox18").caption(), u("0x7"));
    EXPECT_TRUE(rig.get<kit::TextField>("TextField47").enabled());
}

TEST_F(TabChangeTest, TheMotorTabGuardOnlyEverDisables)
{
    const struct
    {
        const char* what;
        int tab;
        bool slaveRole;
        int slaves;
        bool disabled;
    } cases[] = {
        {"slave role, no slave", 7, true, 0, true},
        {"slave role, one slave", 7, true, 1, false},
        {"another role", 7, false, 0, false},
        {"another tab", 6, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        standOn(0);
        rig.get<kit::RadioButton>("RadioButton15").setValue(c.slaveRole, kit::Fire::Never);
        rig.m().SELECT_SLAVE_COUNT = c.slaves;
        button("PushButton3").setEnabled(true);
        button("PushButton5").setEnabled(true);
        tabs().setValue(c.tab);
        EXPECT_EQ(button("PushButton3").enabled(), !c.disabled);
        EXPECT_EQ(button("PushButton5").enabled(), !c.disabled);
    }
    // Disabled buttons stay so whatever the pass finds.
    rig.m().SELECT_SLAVE_COUNT = 1;
    button("PushButton3").setEnabled(false);
    button("PushButton5").setEnabled(false);
    standOn(0);
    tabs().setValue(7);
    EXPECT_FALSE(button("PushButton3").enabled());
    EXPECT_FALSE(button("PushButton5").enabled());
}

TEST_F(TabChangeTest, TheMotorTabRowIsRecordedBeforeTheGuard)
{
    rig.recordOn();
    rig.get<kit::RadioButton>("RadioButton15").setValue(true, kit::Fire::Never);
    rig.m().SELECT_SLAVE_COUNT = 0;
    button("PushButton3").setEnabled(true);
    tabs().setValue(7);
    EXPECT_EQ(script().cell(0, script::record::Command), u("TabPanel_is_PWM"));
    EXPECT_FALSE(button("PushButton3").enabled());
}

TEST_F(TabChangeTest, TheMcuTabFocusesTheBarCodeFieldWhileTheReaderIsOn)
{
    QWidget* window = tabs().widget()->window();
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!window->isActiveWindow())
        GTEST_SKIP() << "this platform gives the window no focus";
    auto& barCode = rig.get<kit::TextField>("TextField239");
    auto& other = rig.get<kit::TextField>("TextField1");

    box("CheckBox137").setValue(true, kit::Fire::Never);
    box("CheckBox133").setValue(false); // the focus does not depend on recording the change
    standOn(2);
    other.setFocus();
    tabs().setValue(0);
    EXPECT_TRUE(barCode.widget()->hasFocus());

    other.setFocus();
    standOn(2);
    box("CheckBox137").setValue(false, kit::Fire::Never);
    tabs().setValue(0);
    EXPECT_FALSE(barCode.widget()->hasFocus());

    box("CheckBox137").setValue(true, kit::Fire::Never);
    other.setFocus();
    tabs().setValue(1);
    EXPECT_FALSE(barCode.widget()->hasFocus());
}
