// The Push replayers and the dispatch table, on the window alone: every handler the engine does
// not own only notes that it ran.
#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "script/play/DispatchTable.h"
#include "panel_replay/NoPushReplayers.h"
#include "panel_replay/PushReplayers.h"
#include "script/replay/ReplayControl.h"
#include "panel_replay/ScriptEngine.h"
#include "script/record/Recorder.h"
#include "panel_replay/ReplayTables.h"
#include "support/WindowRig.h"
#include "ui/main_window/WindowDesign.h"
#include "ui/main_window/WindowPages.h"
#include "app/OwnerWiring.h"

#include <gtest/gtest.h>

namespace {

// The 90 names of the MCU Push replayer in their order of testing, as the user's scripts know them.
const char* const mcuNames =
    "Slave_0_select_on Slave_0_select_off Slave_1_select_on Slave_1_select_off Slave_2_select_on "
    "Slave_2_select_off Slave_3_select_on Slave_3_select_off Slave_4_select_on Slave_4_select_off "
    "Slave_5_select_on Slave_5_select_off Slave_6_select_on Slave_6_select_off Slave_7_select_on "
    "Slave_7_select_off CLR_scan_slave Slave_scan Select_Function_ARM_M SPI_only_ARM_M Motor_only_ARM_M "
    "PWM_only_ARM_M LCD_only_ARM_M SPI_LCD_ARM_M PWM_LCD_ARM_M Select_Function_AVR_M SPI_only_AVR_M "
    "Motor_only_AVR_M PWM_only_AVR_M LCD_only_AVR_M SPI_LCD_AVR_M PWM_LCD_AVR_M Select_Function_AVR_S0 "
    "SPI_only_AVR_S0 Motor_only_AVR_S0 PWM_only_AVR_S0 LCD_only_AVR_S0 SPI_LCD_AVR_S0 PWM_LCD_AVR_S0 "
    "Select_Function_AVR_S1 SPI_only_AVR_S1 Motor_only_AVR_S1 PWM_only_AVR_S1 LCD_only_AVR_S1 SPI_LCD_AVR_S1 "
    "PWM_LCD_AVR_S1 Select_Function_AVR_S2 SPI_only_AVR_S2 Motor_only_AVR_S2 PWM_only_AVR_S2 LCD_only_AVR_S2 "
    "SPI_LCD_AVR_S2 PWM_LCD_AVR_S2 Select_Function_AVR_S3 SPI_only_AVR_S3 Motor_only_AVR_S3 PWM_only_AVR_S3 "
    "LCD_only_AVR_S3 SPI_LCD_AVR_S3 PWM_LCD_AVR_S3 Select_Function_AVR_S4 SPI_only_AVR_S4 Motor_only_AVR_S4 "
    "PWM_only_AVR_S4 LCD_only_AVR_S4 SPI_LCD_AVR_S4 PWM_LCD_AVR_S4 Select_Function_AVR_S5 SPI_only_AVR_S5 "
    "Motor_only_AVR_S5 PWM_only_AVR_S5 LCD_only_AVR_S5 SPI_LCD_AVR_S5 PWM_LCD_AVR_S5 Select_Function_AVR_S6 "
    "SPI_only_AVR_S6 Motor_only_AVR_S6 PWM_only_AVR_S6 LCD_only_AVR_S6 SPI_LCD_AVR_S6 PWM_LCD_AVR_S6 "
    "Select_Function_AVR_S7 SPI_only_AVR_S7 Motor_only_AVR_S7 PWM_only_AVR_S7 LCD_only_AVR_S7 SPI_LCD_AVR_S7 "
    "PWM_LCD_AVR_S7 Slect_USB_device Scan_Slave_MCU";

class ReplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        script::play::ScriptEngine::bind(rig.handlers, context);
        for (const QString& name : ui::designBoundHandlers())
            if (!rig.handlers.contains(name))
                rig.handlers.add(name, [this, name](kit::Control&, const kit::EventArgs&) {
                    log << name;
                    if (name == sender) { // as a send does
                        ++context.line.taken;
                        context.m.Executing_Command = 1;
                        rig.get<kit::Timer>("Timer1").start();
                    }
                    return false;
                });
        rig.build();
        context.services = rig.services;
        context.form = &rig.form();
        context.pages = &rig.window->pages();
        app::wireOwners(context);
        QStringList cells(12);
        rig.get<kit::Listbox>("Listbox1").addRow(cells);
    }
    // Plays one row of `command` through `replayer` and returns the handlers that ran.
    QStringList replay(const char* replayer, const QString& command, const QString& val1 = QString())
    {
        auto& list = rig.get<kit::Listbox>("Listbox1");
        list.setCell(0, script::record::Command, command);
        list.setCell(0, script::record::Val1, val1);
        context.m.EXECUTING_LIST_LINE = 0;
        log.clear();
        rig.get<kit::PushButton>(replayer).push();
        return log;
    }

    testsupport::WindowRig rig;
    shared::AppContext context;
    QStringList log;
    QString sender; // the handler that sends a request, as the MCU tab's "CLR Scan" does
};

} // namespace

TEST(DispatchTable, TwentyOneGroupsEachWithItsReplayButton)
{
    const auto& routes = script::play::DispatchTable::routes();
    ASSERT_EQ(int(routes.size()), 21);
    int pushes = 0;
    for (const auto& r : routes) {
        const QString group = QLatin1String(r.group);
        EXPECT_EQ(script::play::DispatchTable::find(group), &r);
        EXPECT_EQ(r.push, group.endsWith(QLatin1String("_1"))) << r.group;
        pushes += r.push;
    }
    EXPECT_EQ(pushes, 10);
    using Buttons = ui::ScriptArea::ReplayButtons;
    EXPECT_EQ(script::play::DispatchTable::find(QStringLiteral("REG_panel_and_Push_2"))->replayButton,
              &Buttons::regNoPush2);
    EXPECT_EQ(script::play::DispatchTable::find(QStringLiteral("PLAY_panel_and_Push_0"))->replayButton,
              &Buttons::playNoPush);
    for (const char* unknown : {"", "REG_panel_and_Push_3", "reg_panel_and_push_1", "MCU_panel_and_Push_1 "})
        EXPECT_EQ(script::play::DispatchTable::find(QLatin1String(unknown)), nullptr) << unknown;
}

TEST(ReplayTables, McuNamesComeFromSlavesTimesOnOffAndFunctionsTimesTargets)
{
    const QStringList expected = QString::fromLatin1(mcuNames).split(QLatin1Char(' '));
    ASSERT_EQ(expected.size(), 90);
    const auto& table = script::replay::ReplayTables::mcu();
    ASSERT_GE(table.size(), 90);
    for (int i = 0; i < 90; ++i)
        EXPECT_EQ(table.at(i).command, expected.at(i)) << "test " << i + 1;
    QStringList names;
    for (const auto& a : table)
        names << a.command;
    names.removeDuplicates();
    EXPECT_EQ(names.size(), table.size());
}

TEST_F(ReplayTest, McuPushOperatesTheControlItsNameStandsFor)
{
    struct Case
    {
        const char* command;
        const char* control;
        int index; // popup row set; -1 for a box or a button
        const char* handler;
    };
    const Case cases[] = {
        {"SPI_LCD_AVR_S6", "PopupMenu57", 5, "PopupMenu57_Change"},
        {"PWM_only_AVR_S6", "PopupMenu57", 3, "PopupMenu57_Change"},
        {"PWM_only_AVR_S7", "PopupMenu58", 3, "PopupMenu58_Change"},
        {"Select_Function_AVR_S4", "PopupMenu55", 0, "PopupMenu55_Change"},
        {"Select_Function_ARM_M", "PopupMenu61", 0, "PopupMenu61_Change"},
        {"Motor_only_AVR_M", "PopupMenu60", 2, "PopupMenu60_Change"},
        {"I2C_LCD_AVR_M", "PopupMenu60", 9, "PopupMenu60_Change"},
        {"Slave_scan", "PushButton7", -1, "PushButton7_Action"},
        {"Scan_Slave_MCU", "PushButton7", -1, "PushButton7_Action"},
        {"CLR_scan_slave", "PushButton13", -1, "PushButton13_Action"},
    };
    for (const Case& c : cases) {
        if (c.index >= 0) // already showing the row: the popup's action must run again all the same
            rig.get<kit::PopupMenu>(c.control).setListIndex(c.index, kit::Fire::Never);
        EXPECT_EQ(replay("PushButton51", QLatin1String(c.command)), QStringList{QLatin1String(c.handler)})
            << c.command;
        if (c.index >= 0) {
            EXPECT_EQ(rig.get<kit::PopupMenu>(c.control).listIndex(), c.index) << c.command;
        }
    }

    auto& box = rig.get<kit::CheckBox>("CheckBox12");
    box.setValue(true, kit::Fire::Never);
    EXPECT_EQ(replay("PushButton51", QStringLiteral("Slave_5_select_off")), QStringList{"CheckBox12_Action"});
    EXPECT_FALSE(box.value());
    // Already off: a box runs its action only on a change.
    EXPECT_TRUE(replay("PushButton51", QStringLiteral("Slave_5_select_off")).isEmpty());
    EXPECT_EQ(replay("PushButton51", QStringLiteral("Slave_3_select_on")), QStringList{"CheckBox10_Action"});

    for (const char* nothing : {"Slave_8_select_on", "Slave_scan ", "", "FAIL_STOP_on", "slave_scan"})
        EXPECT_TRUE(replay("PushButton51", QLatin1String(nothing)).isEmpty()) << nothing;
}

TEST_F(ReplayTest, McuPushChoosesTheRecordedSerialPortRow)
{
    auto& ports = rig.get<kit::PopupMenu>("PopupMenu1");
    ports.deleteAllRows(kit::Fire::Never);
    for (const char* p : {"ttyUSB0", "ttyUSB1", "ttyACM0"})
        ports.addRow(QLatin1String(p));
    ports.setListIndex(0, kit::Fire::Never);
    rig.fakes.serial.setPortNames(ports.items());
    struct Case
    {
        const char* val1;
        bool portOpen; // the port the popup shows is open
        int index;
        bool runs;
    };
    // Connect runs unless the row's port is the one open; a row naming no port runs nothing.
    for (const Case c : {Case{"1", false, 1, true}, Case{"2.9", false, 2, true}, Case{"2", false, 2, true},
                         Case{"2", true, 2, false}, Case{"1", true, 1, true}, Case{"7", true, 1, false},
                         Case{"-1", true, 1, false}}) {
        if (c.portOpen)
            rig.fakes.serial.open(ports.listIndex());
        else
            rig.fakes.serial.close();
        const QStringList ran =
            replay("PushButton51", QStringLiteral("Slect_USB_device"), QLatin1String(c.val1));
        EXPECT_EQ(ran.contains(QStringLiteral("PopupMenu1_Change")), c.runs) << c.val1;
        EXPECT_EQ(ports.listIndex(), c.index) << c.val1;
    }
}

TEST_F(ReplayTest, PanelPushReplayersPressTheirPanelsControls)
{
    struct Case
    {
        const char* replayer;
        const char* command;
        const char* handler;
    };
    const Case cases[] = {
        {"PushButton54", "Execute_IREG_ACCSESS", "PushButton9_Action"},
        {"PushButton56", "Set_Interrupt_PIN", "PushButton16_Action"},
        {"PushButton56", "CLR_port_check_button", "PushButton11_Action"},
        {"PushButton56", "CLR_value_button", "PushButton15_Action"},
        {"PushButton56", "PIO_set_execute", "PushButton14_Action"},
        {"PushButton57", "SPI_set_execute", "PushButton8_Action"},
        {"PushButton58", "ADC_conv_stop", "PushButton4_Action"},
        {"PushButton58", "ADC_conv_start", "PushButton6_Action"},
        {"PushButton59", "CLR_Motor_setting", "PushButton3_Action"},
        {"PushButton59", "Execute_Mot_PWM_setting", "PushButton5_Action"},
        {"PushButton60", "Set_Cursor_to_current_XY", "PushButton44_Action"},
        {"PushButton60", "Set_Char_to_current_cursor", "PushButton39_Action"},
        {"PushButton60", "Shift_Cursor_to_left", "PushButton37_Action"},
        {"PushButton60", "Shift_Cursor_to_up", "PushButton35_Action"},
        {"PushButton60", "Shift_Cursor_to_right", "PushButton38_Action"},
        {"PushButton60", "Shift_Cursor_to_down", "PushButton36_Action"},
        {"PushButton60", "Set_Cursor_to_home", "PushButton34_Action"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replay(c.replayer, QLatin1String(c.command)), QStringList{QLatin1String(c.handler)})
            << c.command;

    // LCD choices set their popup, and its action runs even when it already shows that row.
    struct Choice
    {
        const char* command;
        const char* popup;
        int index;
    };
    const Choice choices[] = {
        {"Select_LCD_setting", "PopupMenu49", 0},   {"LCD_is_16x2", "PopupMenu49", 1},
        {"LCD_is_20x4", "PopupMenu49", 2},          {"Select_cursor_condition", "PopupMenu59", 0},
        {"lcd_cursor_off", "PopupMenu59", 1},       {"lcd_cursor_on", "PopupMenu59", 2},
        {"lcd_cursor_blink_off", "PopupMenu59", 3}, {"lcd_cursor_blink_on", "PopupMenu59", 4},
    };
    for (const Choice& c : choices) {
        auto& popup = rig.get<kit::PopupMenu>(c.popup);
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(replay("PushButton60", QLatin1String(c.command)),
                      QStringList{QLatin1String(c.popup) + QStringLiteral("_Change")})
                << c.command << " round " << round;
            EXPECT_EQ(popup.listIndex(), c.index);
        }
    }

    // A name from another panel, or none, presses nothing; the row is never moved.
    for (const char* replayer : {"PushButton54", "PushButton56", "PushButton57", "PushButton58",
                                 "PushButton59", "PushButton60", "PushButton55"})
        EXPECT_TRUE(replay(replayer, QStringLiteral("Unknown_command")).isEmpty()) << replayer;
    EXPECT_EQ(context.m.EXECUTING_LIST_LINE, 0);
}

TEST_F(ReplayTest, PlayPushPassesTheRowOverOnlyWhileAPlayIsLive)
{
    replay("PushButton52", QStringLiteral("anything"));
    EXPECT_EQ(context.m.EXECUTING_LIST_LINE, 0);
    context.m.SET_PON = 1;
    replay("PushButton52", QStringLiteral("anything"));
    EXPECT_EQ(context.m.EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(context.m.EXECUTION_ENABLE, 1);
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton18").enabled());
}

TEST_F(ReplayTest, NoPushRowThatSentWaitsForItsReplyWithoutMovingOn)
{
    sender = QStringLiteral("PushButton13_Action");
    context.m.SET_PON = 1;
    context.m.EXECUTION_ENABLE = 1;
    EXPECT_EQ(replay("PushButton61", QStringLiteral("CLR_scan_slave")), QStringList{sender});
    EXPECT_EQ(context.m.EXECUTING_LIST_LINE, 0);
    EXPECT_EQ(context.m.EXECUTION_ENABLE, 0);

    // Answered. Executing_Command may stay 1 (a scan whose last probe went unanswered leaves it
    // so); only a request on its way holds the play.
    rig.get<kit::Timer>("Timer1").stop();
    context.m.EXECUTION_ENABLE = 1;
    EXPECT_EQ(replay("PushButton61", QStringLiteral("SPI_master_ARM_on")), QStringList{});
    EXPECT_EQ(context.m.EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(context.m.EXECUTION_ENABLE, 1);
    context.m.SET_PON = 0;
}

// The control an action points at, as the kind of control the action works on (another kind
// throws std::bad_cast); none where it names none.
const kit::Control* heldControl(const ui::WindowPages& pages, const script::replay::ReplayAction& a)
{
    using A = script::replay::ReplayAction;
    const script::replay::ReplayControl control(a.control ? a.control(pages) : nullptr);
    switch (a.kind == A::Body ? a.controlAs : a.kind) {
    case A::Press:
        return &control.as<kit::PushButton>();
    case A::Choose:
    case A::ChooseFromVal1:
    case A::Select:
        return &control.as<kit::PopupMenu>();
    case A::Tick:
    case A::Untick:
        return &control.as<kit::CheckBox>();
    case A::RadioOn:
        return &control.as<kit::RadioButton>();
    case A::Tab:
        return &control.as<kit::TabPanel>();
    case A::EnterText:
        return &control.as<kit::TextField>();
    case A::Nothing:
    case A::Body:
        break;
    }
    return control.control();
}

// Every row of every table points at a control the window built, of the kind its action works
// on; a row that works on none points at none.
TEST_F(ReplayTest, EveryTableRowPointsAtAControlOfItsKind)
{
    using A = script::replay::ReplayAction;
    const auto check = [this](const std::vector<const QList<A>*>& tables, const char* side) {
        for (std::size_t t = 0; t < tables.size(); ++t)
            for (const A& a : *tables[t]) {
                const bool worksOnOne = (a.kind == A::Body ? a.controlAs : a.kind) != A::Nothing;
                EXPECT_EQ(bool(a.control), worksOnOne) << side << " " << t << " " << a.command.toStdString();
                if (!a.control)
                    continue;
                const kit::Control* control = nullptr;
                EXPECT_NO_THROW(control = heldControl(*context.pages, a)) << a.command.toStdString();
                EXPECT_NE(control, nullptr) << a.command.toStdString();
            }
    };
    check(script::replay::PushReplayers::tables(), "Push");
    check(script::replay::NoPushReplayers::tables(), "No Push");
    EXPECT_EQ(script::replay::PushReplayers::tables().size(), 7u);
    EXPECT_EQ(script::replay::NoPushReplayers::tables().size(), 9u);
}
