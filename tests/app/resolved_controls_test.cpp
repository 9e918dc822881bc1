/*
 * Checks that the control pointers held by the context, the tab pages and the fixed command tables
 * are the very objects that the form returns by name. The tests open the whole application through
 * AppRig, then compare addresses, so a control of the same kind in the wrong slot still fails.
 * Table rows hold pointers to members or callables, which are applied to a page struct and
 * compared with the control named or bound for the row's handler. Later tests cover a second
 * window with clashing names, the calls that reach controls through the context, their state after
 * the owners are released, and the tables for roles and pin steps.
 */
#include "app/OwnerWiring.h"
#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/SerialPort.h"
#include "kit/Slider.h"
#include "kit/TabPanel.h"
#include "kit/TextArea.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "kit/UpDownArrows.h"
#include "script/play/DispatchTable.h"
#include "mcu/FunctionDisplay.h"
#include "mcu/McuRoles.h"
#include "mcu/PinMapPlan.h"
#include "mcu/PinMap.h"
#include "peripherals/lcd/LcdCommands.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/adc/AdcSettings.h"
#include "peripherals/motor/MechanicalFields.h"
#include "peripherals/motor/MechanicalWindow.h"
#include "peripherals/motor/MotorCommands.h"
#include "peripherals/motor/Window2.h"
#include "peripherals/pio/PinRowTable.h"
#include "peripherals/spi_i2c/SpiSettings.h"
#include "shared/ReplyConsumers.h"
#include "support/AppRig.h"
#include "support/BoundControl.h"
#include "support/FunctionControlNames.h"
#include "transport/PacketArea.h"
#include "ui/main_window/WindowPages.h"

#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

namespace {

using testsupport::controlNameOf;

// Each part of the program resolves the controls it uses once, when the window has been built:
// the whole window resolves, and the references are the window's own controls.
TEST(ResolvedControls, TheWholeWindowResolvesEveryPart)
{
    testsupport::AppRig rig;
    rig.open();
    // The pages and the packet area are read only after open(), because the controls they point to
    // come with the window.
    const auto& area = rig.context().packetArea();
    EXPECT_EQ(area.tx, &rig.get<kit::TextField>("TextField1"));
    EXPECT_EQ(area.log, &rig.get<kit::TextField>("TextField41"));
    EXPECT_EQ(area.lastPacket, &rig.get<kit::Label>("Label45"));
    EXPECT_EQ(area.send, &rig.get<kit::PushButton>("PushButton1"));
    EXPECT_EQ(area.transactionTimer, &rig.get<kit::Timer>("Timer1"));
    EXPECT_EQ(area.serial, &rig.get<kit::SerialPort>("Serial1"));
    EXPECT_EQ(area.ports, &rig.get<kit::PopupMenu>("PopupMenu1"));

    const auto& regs = rig.context().pages->registers;
    // The array index is the register address, so a shift by one shows up here: field numbers
    // start at 9, address 0x05 gives 9 + 5 = 14 and 0x06 gives 15.
    EXPECT_EQ(regs.rows[0x00].value, &rig.get<kit::TextField>("TextField9"));
    EXPECT_EQ(regs.rows[0x05].value, &rig.get<kit::TextField>("TextField14"));
    EXPECT_EQ(regs.rows[0x06].value, &rig.get<kit::TextField>("TextField15"));
    EXPECT_EQ(regs.rows[0x1F].select, &rig.get<kit::CheckBox>("CheckBox46"));
    EXPECT_EQ(regs.execute, &rig.get<kit::PushButton>("PushButton9"));
    EXPECT_EQ(regs.compareMode, &rig.get<kit::PopupMenu>("PopupMenu45"));
    EXPECT_EQ(regs.selectedCount, &rig.get<kit::Label>("Label50"));
    EXPECT_EQ(regs.shortcutSwitch, &rig.get<kit::CheckBox>("CheckBox138"));
    EXPECT_EQ(regs.spiShortcut, &rig.get<kit::PushButton>("PushButton83"));
    EXPECT_EQ(regs.adcShortcut, &rig.get<kit::PushButton>("PushButton82"));
    EXPECT_EQ(regs.pwmShortcut, &rig.get<kit::PushButton>("PushButton26"));
    const auto& map = rig.context().pages->addressMap;
    EXPECT_EQ(map.rows[0x00].box, &rig.get<kit::CheckBox>("CheckBox73"));
    EXPECT_EQ(map.rows[0x1F].address, &rig.get<kit::TextField>("TextField75"));
    EXPECT_EQ(map.clearValues, &rig.get<kit::PushButton>("PushButton22"));
    const auto& tregs = rig.context().pages->tempRegisters;
    EXPECT_EQ(tregs.regs[1].bytes[3], &rig.get<kit::TextField>("TextField77"));
    EXPECT_EQ(tregs.regs[3].decimal, &rig.get<kit::TextField>("TextField202"));
    EXPECT_EQ(tregs.regs[0].width, &rig.get<kit::PopupMenu>("PopupMenu69"));
    EXPECT_EQ(tregs.regs[2].stepArrows, &rig.get<kit::UpDownArrows>("UpDownArrows7"));
    // A null pointer is a legal value in this slot, so code that walks all the rows has to test
    // width before using it, while decimal is filled for this row too.
    EXPECT_EQ(tregs.regs[4].width, nullptr) << "MREG has no width choice";
    EXPECT_EQ(tregs.regs[4].decimal, &rig.get<kit::TextField>("TextField214"));
    EXPECT_EQ(tregs.clearAll, &rig.get<kit::PushButton>("PushButton71"));
    EXPECT_EQ(tregs.operation, &rig.get<kit::PopupMenu>("PopupMenu76"));
    const auto& script = rig.context().pages->script;
    EXPECT_EQ(script.scriptList, &rig.get<kit::Listbox>("Listbox1"));
    EXPECT_EQ(script.failCount, &rig.get<kit::Label>("Label64"));
    EXPECT_EQ(script.executor, &rig.get<kit::PushButton>("PushButton18"));
    EXPECT_EQ(script.val1Bytes[0], &rig.get<kit::TextField>("TextField205"));
    EXPECT_EQ(script.val1Bytes[3], &rig.get<kit::TextField>("TextField208"));
    EXPECT_EQ(script.convertedCodes, &rig.get<kit::Listbox>("Listbox7"));
    // A route stores a pointer to member rather than a control, so the table can be fixed data and
    // still be applied to the replay struct of whichever window is open.
    const auto& routes = script::play::DispatchTable::routes();
    // Each route reaches a replay button of its own.
    std::set<const kit::PushButton*> routeButtons;
    // The set drops duplicates, so its size matches the route count only if no two routes share a
    // button. A single null would still count as one distinct entry, which is why null is looked
    // for separately.
    for (const auto& route : routes)
        routeButtons.insert(script.replay.*route.replayButton);
    EXPECT_EQ(routeButtons.size(), routes.size());
    EXPECT_EQ(routeButtons.count(nullptr), 0u);
    // The first and last routes are tied to named buttons as well, since distinct buttons alone
    // would also pass if the table were reordered or paired differently.
    EXPECT_EQ(script.replay.*routes.front().replayButton, &rig.get<kit::PushButton>("PushButton51"));
    EXPECT_EQ(script.replay.*routes.back().replayButton, &rig.get<kit::PushButton>("PushButton70"));
    EXPECT_EQ(script.replay.regNoPush2, &rig.get<kit::PushButton>("PushButton81"));
    const auto& mcuPage = rig.context().pages->mcu;
    EXPECT_EQ(mcuPage.raspiMaster, &rig.get<kit::RadioButton>("RadioButton10"));
    EXPECT_EQ(mcuPage.slaveRole, &rig.get<kit::RadioButton>("RadioButton15"));
    EXPECT_EQ(mcuPage.scan, &rig.get<kit::PushButton>("PushButton7"));
    EXPECT_EQ(mcuPage.armFunction, &rig.get<kit::PopupMenu>("PopupMenu61"));
    EXPECT_EQ(mcuPage.gpioLine, &rig.get<kit::TextField>("TextField220"));
    // The slave rows are in slave order, whatever order their popups were made in.
    EXPECT_EQ(mcuPage.slaves[0].select, &rig.get<kit::CheckBox>("CheckBox7"));
    EXPECT_EQ(mcuPage.slaves[6].function, &rig.get<kit::PopupMenu>("PopupMenu57"));
    EXPECT_EQ(mcuPage.slaves[7].version, &rig.get<kit::Label>("Label58"));

    const auto& pio = rig.context().pages->pio;
    // Port B's bit 7 first, port D's bit 0 last; each pin's row is its place in the pin table.
    EXPECT_EQ(pio.pins.front().edit, &rig.get<kit::CheckBox>("CheckBox47"));
    EXPECT_EQ(pio.pins.back().direction, &rig.get<kit::PopupMenu>("PopupMenu37"));
    EXPECT_EQ(pio.pins[8].interrupt, &rig.get<kit::CheckBox>("CheckBox116"));
    // The row is found by pin name and its index is then used on the page, which holds the pin
    // table and the page's array to the same order.
    EXPECT_EQ(pio.pins[peripherals::pio::PinRowTable::find(QLatin1String("PORTC5"))->index].interrupt,
              &rig.get<kit::CheckBox>("CheckBox118"));
    EXPECT_EQ(pio.settling[peripherals::pio::PortTable::port(2).index],
              &rig.get<kit::PopupMenu>("PopupMenu68"));
    EXPECT_EQ(pio.execute, &rig.get<kit::PushButton>("PushButton14"));

    const auto& spi = rig.context().pages->spi;
    EXPECT_EQ(spi.count, &rig.get<kit::PopupMenu>("PopupMenu11"));
    EXPECT_EQ(spi.thisPanel, &rig.get<kit::RadioButton>("RadioButton22"));
    EXPECT_EQ(spi.data.front().value, &rig.get<kit::TextField>("TextField189"));
    EXPECT_EQ(spi.data.front().address, &rig.get<kit::Label>("Label35"));
    EXPECT_EQ(spi.data[1].value, &rig.get<kit::TextField>("TextField190"));
    EXPECT_EQ(spi.data.back().address, &rig.get<kit::Label>("Label42"));
    EXPECT_EQ(spi.slaveAddress, &rig.get<kit::TextField>("TextField240"));
    // Each row of the settings table reaches the popup or radio its handler is bound under, and
    // only that.
    for (const auto& s : peripherals::spi_i2c::SpiSettings::settings()) {
        // The kind decides which of the two member pointers is followed. The conditional below
        // evaluates just the chosen one, so the null member pointer of a popup row is never
        // applied to the page.
        const bool popup = s.kind == peripherals::spi_i2c::SpiCommand::Popup;
        // The cast gives both branches one type; a popup pointer and a radio pointer have no
        // common type until one of them is a plain Control pointer.
        EXPECT_EQ(popup ? static_cast<kit::Control*>(spi.*s.popup) : spi.*s.radio,
                  testsupport::boundControl(rig.form(), s.handler))
            << s.handler;
        // Kind and pointer have to agree: a popup row must leave radio null, and any other row
        // must set it.
        EXPECT_EQ(popup, s.radio == nullptr) << s.handler;
    }
    // The controls the slaves' bus allows, in the order the MCU tab's display gives their values.
    const auto functionControls = mcu::FunctionDisplay::controls(spi);
    // The two lists are matched by position, so a control added to or moved in the display's list
    // needs the same change in functionControlNames, which must be at least as long.
    for (std::size_t i = 0; i < functionControls.size(); ++i)
        EXPECT_EQ(functionControls[i], &rig.form().control(testsupport::functionControlNames[i]))
            << testsupport::functionControlNames[i];

    const auto& lcd = rig.context().pages->lcd;
    EXPECT_EQ(lcd.editMode, &rig.get<kit::PopupMenu>("PopupMenu62"));
    // The expected control comes from the form's own handler binding, not from a second list of
    // names, so a new sender row is covered without editing this test.
    for (const auto& sender : peripherals::lcd::LcdCommands::senders())
        EXPECT_EQ(lcd.*sender.control, testsupport::boundControl(rig.form(), sender.handler))
            << sender.handler;
    EXPECT_EQ(lcd.setCursor, &rig.get<kit::PushButton>("PushButton44"));
    EXPECT_EQ(lcd.characters, &rig.get<kit::Listbox>("Listbox4"));
    EXPECT_EQ(lcd.cursorY, &rig.get<kit::TextField>("TextField181"));
    EXPECT_EQ(lcd.cells.front(), &rig.get<kit::TextField>("TextField82"));
    EXPECT_EQ(lcd.cells.back(), &rig.get<kit::TextField>("TextField161"));
    EXPECT_EQ(lcd.columnNumbers.back(), &rig.get<kit::Label>("Label90"));
    EXPECT_EQ(lcd.rowNumbers.front(), &rig.get<kit::Label>("Label91"));
    using peripherals::adc::AdcCommandTable;
    const auto& adc = rig.context().pages->adc;
    EXPECT_EQ(adc.channel, &rig.get<kit::PopupMenu>("PopupMenu7"));
    EXPECT_EQ(adc.cycleSlider, &rig.get<kit::Slider>("Slider2"));
    EXPECT_EQ(adc.rate, &rig.get<kit::Label>("Label33"));
    EXPECT_EQ(adc.stop, &rig.get<kit::PushButton>("PushButton4"));
    // Each radio row points at the radio it is bound under and at the field it governs; each
    // channel at the pin whose box it locks, if any; each entry at the field it is bound under.
    for (const auto& r : AdcCommandTable::radios())
        EXPECT_EQ(adc.*r.radio, testsupport::boundControl(rig.form(), r.handler)) << r.handler;
    // A radio row carries two member pointers, the radio itself and the text field it governs; the
    // loop above covers the first, and these two lines check the second at both ends of the table.
    EXPECT_EQ(adc.*AdcCommandTable::radios().front().field, &rig.get<kit::TextField>("TextField8"));
    EXPECT_EQ(adc.*AdcCommandTable::radios().back().field, &rig.get<kit::TextField>("TextField6"));
    // The value -1 stands for no pin and has to be tested before it is used as an index, since
    // converting it to std::size_t gives a huge number. The lines below index the pins only with
    // rows 1 and 5.
    EXPECT_EQ(AdcCommandTable::channels()[0].pin, -1) << "the heading locks no box";
    EXPECT_EQ(pio.pins[std::size_t(AdcCommandTable::channels()[1].pin)].edit,
              &rig.get<kit::CheckBox>("CheckBox62"));
    EXPECT_EQ(pio.pins[std::size_t(AdcCommandTable::channels()[5].pin)].edit,
              &rig.get<kit::CheckBox>("CheckBox58"));
    for (const auto& e : peripherals::adc::AdcSettings::entries())
        EXPECT_EQ(adc.*e.control, testsupport::boundControl(rig.form(), e.handler)) << e.handler;
    using peripherals::motor::FieldCommand;
    using peripherals::motor::PopupCommands;
    using peripherals::motor::MotorCommands;
    const auto& motor = rig.context().pages->motor;
    EXPECT_EQ(motor.execute, &rig.get<kit::PushButton>("PushButton5"));
    EXPECT_EQ(motor.secondDirection, &rig.get<kit::RadioButton>("RadioButton2"));
    EXPECT_EQ(motor.duty, &rig.get<kit::TextField>("TextField182"));
    EXPECT_EQ(motor.setOrigin, &rig.get<kit::PushButton>("PushButton47"));
    EXPECT_EQ(motor.selectedFunction, &rig.get<kit::Label>("Label21"));
    // The rows of the page's command tables point at the controls their handlers are bound for.
    const std::pair<const PopupCommands*, const char*> popups[] = {{&MotorCommands::motorChoice(), "PopupMenu2"},
                                                                  {&MotorCommands::microStep(), "PopupMenu3"},
                                                                  {&MotorCommands::divider(), "PopupMenu4"}};
    // The popup rows are compared by written-out names, unlike the switches and fields below,
    // whose expected names are derived from their handlers.
    for (const auto& [popup, name] : popups)
        EXPECT_EQ(motor.*popup->control, &rig.get<kit::PopupMenu>(name)) << name;
    for (const auto& s : MotorCommands::switches()) {
        // A switch is either a check box or a radio button, and a null box selects the radio. Both
        // sides are widened to Control so that one comparison serves both kinds.
        const kit::Control* control = s.box ? static_cast<const kit::Control*>(motor.*s.box) : motor.*s.radio;
        EXPECT_EQ(control,
                  s.box ? static_cast<kit::Control*>(&rig.form().get<kit::CheckBox>(controlNameOf(s.handler)))
                        : &rig.form().get<kit::RadioButton>(controlNameOf(s.handler)))
            << s.handler;
        // Exactly one of the two pointers may be set: with both null the sides are true and true,
        // with both set false and false, and either way the inequality fails.
        EXPECT_TRUE((s.box == nullptr) != (s.radio == nullptr)) << s.handler;
    }
    const std::pair<FieldCommand::Which, const char*> sliders[] = {{FieldCommand::Period, "Slider1"},
                                                                   {FieldCommand::PulseWidth, "Slider3"}};
    for (const FieldCommand& f : MotorCommands::fields())
        EXPECT_EQ(motor.*f.control, &rig.form().get<kit::TextField>(controlNameOf(f.handler))) << f.handler;
    // The slider is checked just for the two fields listed above; a field row without one is not
    // reported here, so code reading slider for other rows can't rely on this test.
    for (const auto& [which, slider] : sliders)
        EXPECT_EQ(motor.*MotorCommands::field(which).slider, &rig.get<kit::Slider>(slider)) << slider;
}

// The mechanical settings window fills its own controls each time it is built, on its own
// form, whose names clash with the main window's.
TEST(ResolvedControls, TheMechanicalWindowResolvesItsOwnFields)
{
    using peripherals::motor::MechanicalFields;
    using peripherals::motor::Window2;
    testsupport::AppRig rig;
    rig.open();
    // The second window is built by the button's own handler, so the push has to come before
    // existing() can return it.
    rig.get<kit::PushButton>("PushButton46").push();
    // The lookup returns a pointer that is null when there is no such window, so the test stops
    // here rather than dereference it below.
    Window2* window = Window2::existing(rig.context());
    ASSERT_NE(window, nullptr);
    const auto& controls = window->controls();
    const kit::Form& form = window->form();
    for (const auto& f : MechanicalFields::fields()) {
        // The row carries its own index into the window's fields, so table order need not match
        // array order, and at() throws if an index is out of range.
        const kit::TextField* field = controls.fields.at(std::size_t(f.index));
        EXPECT_EQ(field, &form.get<kit::TextField>(controlNameOf(f.handler))) << f.handler;
        // Both forms have a field of this name, so matching the window's own is not enough to show
        // which form was searched; the pointer must also differ from the main form's field.
        EXPECT_NE(field, &rig.form().get<kit::TextField>(controlNameOf(f.handler))) << f.handler;
    }
    // Each motor's final step angle, from its two fields.
    const char* finalAngles[] = {"Label14", "Label15", "Label16"};
    // The loop runs to the size of the window's array, so the name list above must have an entry
    // for every angle label it holds.
    for (std::size_t m = 0; m < controls.finalAngles.size(); ++m)
        EXPECT_EQ(controls.finalAngles[m], &form.get<kit::Label>(QLatin1String(finalAngles[m]))) << m;
    // The firmware page and the tab panel belong to the main window, so they are compared with the
    // rig's form and not with the mechanical window's.
    const auto& firm = rig.context().pages->firmware;
    EXPECT_EQ(firm.programmer, &rig.get<kit::PopupMenu>("PopupMenu40"));
    EXPECT_EQ(firm.mcu, &rig.get<kit::PopupMenu>("PopupMenu41"));
    EXPECT_EQ(firm.commandBox, &rig.get<kit::TextField>("TextField219"));
    EXPECT_EQ(firm.commandLines, &rig.get<kit::Listbox>("Listbox6"));
    EXPECT_EQ(firm.output, &rig.get<kit::TextArea>("TextArea2"));
    EXPECT_EQ(firm.update, &rig.get<kit::PushButton>("PushButton72"));
    EXPECT_EQ(firm.armUpdate, &rig.get<kit::CheckBox>("CheckBox134"));

    EXPECT_EQ(rig.context().pages->tabs, &rig.get<kit::TabPanel>("TabPanel1"));
}

// The parts below a tab ask its controls through the context: each question reaches the control
// its tab holds, and none is left once the window's controls are let go.
TEST(ResolvedControls, WhatThePartsBelowAskReachesTheOwnersControls)
{
    testsupport::AppRig rig;
    rig.open();
    auto& c = rig.context();
    // The other role is chosen first, so the question is seen to answer false and then true; a
    // fixed answer of either kind would fail one of the two lines.
    rig.get<kit::RadioButton>("RadioButton15").setValue(true);
    EXPECT_FALSE(c.asked.isRaspiMaster(c));
    rig.get<kit::RadioButton>("RadioButton10").setValue(true);
    EXPECT_TRUE(c.asked.isRaspiMaster(c));

    // These are pointers to the consumers inside the context, not copies, so the loop uses the
    // ones the tabs have wired.
    const std::pair<const shared::ReplyConsumers::Enable*, const char*> buttons[] = {
        {&c.replies.portExecute, "PushButton14"},
        {&c.replies.registerExecute, "PushButton9"},
    };
    // Whatever state the button starts in, true, false, true makes it change in both directions at
    // least once and leaves it enabled.
    for (const auto& [enable, name] : buttons)
        for (bool on : {true, false, true}) {
            // The consumer is passed along with the context and its argument, so the caller needs
            // no knowledge of which tab or button answers.
            shared::ReplyConsumers::hand(*enable, c, on);
            EXPECT_EQ(rig.get<kit::PushButton>(name).enabled(), on) << name;
        }

    // The slaves' functions: both labels, and only the first `count` controls set.
    const auto& names = testsupport::functionControlNames;
    mcu::FunctionDisplay display;
    display.motorText = QStringLiteral("Motor");
    display.busText = QStringLiteral("「I2C」 function");
    // Every control is first put in the opposite state, so a control that show() sets can be told
    // from one it leaves alone. Running with both values covers enabling as well as disabling.
    for (const bool on : {true, false}) {
        for (const char* name : names)
            rig.form().control(QLatin1String(name)).setEnabled(!on);
        // The whole array is filled, including the entries past the count, so if show() ignored
        // its limit of 4 the controls from index 4 on would change and be caught.
        display.enabled.fill(on);
        display.show(c, 4);
        EXPECT_EQ(rig.get<kit::Label>("Label21").text(), display.motorText);
        EXPECT_EQ(rig.get<kit::Label>("Label119").text(), display.busText);
        // With on true, indexes 0 to 3 must end enabled and index 4 onward must still be disabled
        // from the reset above; with on false it is the reverse.
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(rig.form().control(QLatin1String(names[i])).enabled(), i < 4 ? on : !on) << names[i];
    }

    // The script area: a closed request joins the converted codes only while "Conv.Bin." is
    // ticked, numbered on; a Connect or a CLR log stops the play's step timer.
    auto& codes = rig.get<kit::Listbox>("Listbox7");
    // The count is taken first and later checks are relative to it, so the test doesn't depend on
    // the list starting empty.
    const int before = codes.listCount();
    // The same request is handed over twice, and the tick is all that differs, so the added row
    // can be put down to the check box alone.
    shared::ReplyConsumers::hand(c.replies.requestClosed, c, QStringLiteral("30F005A5"));
    EXPECT_EQ(codes.listCount(), before);
    rig.get<kit::CheckBox>("CheckBox107").setValue(true);
    shared::ReplyConsumers::hand(c.replies.requestClosed, c, QStringLiteral("30F005A5"));
    // The row must exist before its cells are read, so a wrong count ends the test here.
    ASSERT_EQ(codes.listCount(), before + 1);
    // Rows count from 0 but the shown number counts from 1: if the list held 3 rows, the new one
    // is row 3 and its first cell reads 4.
    EXPECT_EQ(codes.cell(before, 0), QString::number(before + 1));
    EXPECT_EQ(codes.cell(before, 1), QStringLiteral("30F005A5"));
    auto& stepTimer = rig.get<kit::Timer>("Timer2");
    // The timer is set running first, since otherwise finding it stopped would prove nothing.
    stepTimer.start();
    shared::ReplyConsumers::hand(c.replies.stopPlayStep, c);
    EXPECT_FALSE(stepTimer.isRunning());

    // The LCD tab's character list takes the entry of a row it has, and of no other.
    EXPECT_TRUE(c.asked.takeCharacterEntry(c, 1));
    EXPECT_EQ(c.m.Selected_LCD_char, rig.get<kit::Listbox>("Listbox4").cell(1, 1));
    EXPECT_FALSE(c.asked.takeCharacterEntry(c, 4000));

    app::releaseOwners(c);
    // RadioButton10 was selected above and is still the last choice made, so false here comes from
    // the release and not from the radio. The questions can still be called after it, while the
    // reply consumers test as empty.
    EXPECT_FALSE(c.asked.isRaspiMaster(c));
    EXPECT_FALSE(c.asked.takeCharacterEntry(c, 1));
    EXPECT_FALSE(c.replies.portExecute);
    EXPECT_FALSE(c.replies.requestClosed);
    // With no window's pages, the display has nothing to show on.
    auto* pages = std::exchange(c.pages, nullptr);
    display.motorText = QStringLiteral("PWM");
    display.show(c);
    EXPECT_EQ(rig.get<kit::Label>("Label21").text(), QStringLiteral("Motor"));
    // The pointer and the wiring are both restored before the rig goes out of scope, so closing
    // down meets a context with its pages and owners in place.
    c.pages = pages;
    app::wireOwners(c);
}

// The MCU handlers' fixed tables reach the controls their rows stand for: each role's boxes and
// Enabled states, and every control a step of the pin map can set, at the place its step points to.
TEST(ResolvedControls, TheMcuTablesHoldTheControlsTheirRowsName)
{
    testsupport::AppRig rig;
    rig.open();
    // Each role's "Int." boxes and Enabled states, written out by name.
    using Enables = std::vector<std::pair<QString, bool>>;
    // Builds eight entries with consecutive numbers and one shared state: stem CheckBox with first
    // 7 gives CheckBox7 to CheckBox14.
    const auto slaveControls = [](const char* stem, int first, bool enabled) {
        Enables out;
        for (int n = 0; n < 8; ++n)
            out.push_back({QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(first + n), enabled});
        return out;
    };
    // Joins the parts in the order given, which matters because the result is compared with the
    // role's table position by position.
    const auto joined = [](std::initializer_list<Enables> parts) {
        Enables out;
        for (const Enables& part : parts)
            out.insert(out.end(), part.begin(), part.end());
        return out;
    };
    // Two roles share this list and differ in one entry: RadioButton12 stays enabled when it is
    // the chosen role and is disabled when RadioButton10 is.
    const auto master = [](bool mbed) {
        return Enables{{"CheckBox59", true},   {"CheckBox60", true},     {"PushButton3", false},
                       {"PushButton5", false}, {"PopupMenu1", true},     {"PopupMenu61", false},
                       {"PopupMenu60", false}, {"RadioButton11", false}, {"RadioButton12", mbed},
                       {"RadioButton15", true}};
    };
    // Keyed by the name of the role's radio, with the interrupt boxes first and the enable states
    // second. The RadioButton11 role, for example, has 8 + 5 + 8 = 21 states, and the
    // RadioButton15 role 8 + 7 = 15.
    const std::map<QString, std::pair<QStringList, Enables>> expected = {
        {"RadioButton11",
         {{"CheckBox118", "CheckBox119"},
          joined({slaveControls("CheckBox", 7, false),
                  {{"CheckBox57", true},
                   {"CheckBox58", true},
                   {"PushButton7", false},
                   {"PushButton13", false},
                   {"PopupMenu1", true}},
                  slaveControls("PopupMenu", 51, false)})}},
        {"RadioButton12", {{"CheckBox120", "CheckBox121"}, master(true)}},
        {"RadioButton10", {{"CheckBox120", "CheckBox121"}, master(false)}},
        {"RadioButton15",
         {{"CheckBox120"},
          joined({slaveControls("CheckBox", 7, false),
                  {{"CheckBox59", false},
                   {"CheckBox60", false},
                   {"PushButton8", false},
                   {"PushButton3", true},
                   {"PushButton5", true},
                   {"PushButton7", false},
                   {"PushButton13", false}}})}},
    };
    const auto& pages = *rig.context().pages;
    // A role added to or dropped from the table changes this count, and at() in the loop throws
    // for a radio that has no entry here.
    ASSERT_EQ(mcu::McuRoles::roles().size(), expected.size());
    for (const mcu::Role& role : mcu::McuRoles::roles()) {
        const QString radio = controlNameOf(role.handler);
        SCOPED_TRACE(radio.toStdString());
        const auto& [boxes, enables] = expected.at(radio);
        EXPECT_EQ(pages.mcu.*role.control, &rig.form().get<kit::RadioButton>(radio));
        // The sizes are compared first because the loop indexes both lists with the same i.
        ASSERT_EQ(role.interruptPins.size(), std::size_t(boxes.size()));
        for (std::size_t i = 0; i < role.interruptPins.size(); ++i)
            EXPECT_EQ(pages.pio.pins[std::size_t(role.interruptPins[i])].interrupt,
                      &rig.form().get<kit::CheckBox>(boxes[qsizetype(i)]));
        // Order is part of what is checked: the same controls listed in another order fail, so a
        // change to a role's table has to be repeated at the same place in the list above.
        ASSERT_EQ(role.enables.size(), enables.size());
        for (std::size_t i = 0; i < enables.size(); ++i) {
            // A row's control is a callable that finds its target from the pages, which lets one
            // table name controls from several tabs.
            EXPECT_EQ(role.enables[i].control(pages), &rig.form().control(enables[i].first))
                << enables[i].first.toStdString();
            EXPECT_EQ(role.enables[i].enabled, enables[i].second) << enables[i].first.toStdString();
        }
    }
    for (const mcu::PinMap::FunctionPopup& p : mcu::PinMap::popups())
        EXPECT_EQ(pages.mcu.*p.control, &rig.form().get<kit::PopupMenu>(controlNameOf(p.handler)))
            << p.handler;

    // Every step of every push, in every role and with every analog channel, reaches a control of
    // the kind its property sets.
    using mcu::PinMapPlan;
    using mcu::PinMapSet;
    // All steps are pooled into one list, since the checks below depend on the step alone and not
    // on the role or channel that produced it.
    std::vector<PinMapSet> steps = PinMapPlan::busPinsTaken();
    // The None role and analog row 0, the heading that has no pin, are included, so a plan is also
    // built when there is no role or no analog pin.
    for (const auto role : {PinMapPlan::Role::None, PinMapPlan::Role::Master, PinMapPlan::Role::StandAlone,
                            PinMapPlan::Role::Slave})
        for (int analogRow = 0; analogRow < peripherals::adc::AdcCommandTable::channels().size();
             ++analogRow) {
            const auto push = PinMapPlan::plan(role, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, analogRow);
            steps.insert(steps.end(), push.begin(), push.end());
        }
    // The kind each property can be set on. A property missing from this map is still checked for
    // a control, but of any kind.
    const std::map<PinMapSet::Property, kit::Kind> kinds = {{PinMapSet::Value, kit::Kind::CheckBox},
                                                            {PinMapSet::ListIndex, kit::Kind::PopupMenu},
                                                            {PinMapSet::Caption, kit::Kind::GroupBox},
                                                            {PinMapSet::Text, kit::Kind::Label}};
    for (const PinMapSet& step : steps) {
        // A Mode step acts on no control and must leave its callable null, so it is checked for
        // that and skipped before the lines that call it.
        if (step.property == PinMapSet::Mode) {
            EXPECT_EQ(step.control, nullptr);
            continue;
        }
        // First the callable must exist, then it must find a control in these pages. Both stop the
        // test on failure, because the next line would otherwise use a null pointer.
        ASSERT_NE(step.control, nullptr) << step.property;
        const kit::Control* control = step.control(pages);
        ASSERT_NE(control, nullptr) << step.property;
        if (const auto kind = kinds.find(step.property); kind != kinds.end()) {
            EXPECT_EQ(control->kind(), kind->second) << control->name().toStdString() << " " << step.property;
        }
    }
}

} // namespace
