#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/TextField.h"
#include "mcu/SlaveTable.h"
#include "peripherals/pio/PinRowTable.h"
#include "registers/RegisterRowTable.h"
#include "support/BoundControl.h"
#include "support/WindowRig.h"
#include "ui/main_window/WindowPages.h"

#include <gtest/gtest.h>

// The handlers find a family's controls through lookup tables generated from the family's
// numbering; the window is generated from its own. Each name must be a control of the built window
// of the kind the handlers take it for, and the rows the numbering does not give must hold.
class FamilyTables : public ::testing::Test
{
protected:
    void SetUp() override { rig.build(); }

    template <class T> void expectControl(const char* name)
    {
        kit::Control* control = rig.form().find(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name << " is no control of the window";
        EXPECT_NE(dynamic_cast<T*>(control), nullptr) << name << " is of another kind";
    }

    // The control a handler is bound for ("CheckBox7_Action" is CheckBox7's) is of the kind the
    // handler takes it for.
    template <class T> void expectHandlerOf(const char* handler)
    {
        expectControl<T>(testsupport::controlNameOf(handler).toLatin1().constData());
    }

    testsupport::WindowRig rig;
};

// Each handler a register row carries is the event of the very control its page member holds for
// that row, so a handler numbered off by one, or bound for another family, fails here.
TEST_F(FamilyTables, RegisterRowHandlersBelongToTheRowsOwnControls)
{
    const ui::WindowPages& pages = rig.window->pages();
    const auto controlOf = [this](const char* handler, const char* event) -> kit::Control* {
        const bool forEvent = QLatin1String(handler).endsWith(QLatin1Char('_') + QLatin1String(event));
        return forEvent ? testsupport::boundControl(rig.form(), handler) : nullptr;
    };
    for (const registers::RegisterRow& row : registers::RegisterRowTable::rows()) {
        SCOPED_TRACE(row.index);
        const std::size_t r = std::size_t(row.index);
        EXPECT_EQ(controlOf(row.valueKeyDown, "KeyDown"), pages.registers.rows[r].value);
        EXPECT_EQ(controlOf(row.selectAction, "Action"), pages.registers.rows[r].select);
        EXPECT_EQ(controlOf(row.addressKeyDown, "KeyDown"), pages.addressMap.rows[r].address);
        EXPECT_EQ(controlOf(row.mapAction, "Action"), pages.addressMap.rows[r].box);
    }
    EXPECT_EQ(registers::RegisterRowTable::row(0x05).selected, &shared::Module1::IREG_selected_05);
    const registers::RegisterRow& r1f = registers::RegisterRowTable::row(0x1F);
    EXPECT_EQ(r1f.hex(), QStringLiteral("1F"));
    EXPECT_EQ(r1f.selected, &shared::Module1::IREG_selected_1F);
}

TEST_F(FamilyTables, PinRowsNameTheirControls)
{
    for (const peripherals::pio::PinRow& pin : peripherals::pio::PinRowTable::rows()) {
        expectHandlerOf<kit::CheckBox>(pin.editAction);
        expectHandlerOf<kit::PopupMenu>(pin.directionChange);
        expectHandlerOf<kit::CheckBox>(pin.interruptAction);
    }
    for (const peripherals::pio::PioPort& port : peripherals::pio::PortTable::ports())
        expectHandlerOf<kit::PopupMenu>(port.settlingChange);
    const auto& first = peripherals::pio::PinRowTable::row(0);
    EXPECT_STREQ(first.name, "PORTB7");
    EXPECT_STREQ(first.interruptAction, "CheckBox108_Action");
    const auto& pc4 = peripherals::pio::PinRowTable::row(11);
    EXPECT_STREQ(pc4.name, "PORTC4");
    EXPECT_EQ(pc4.port, 1);
    EXPECT_EQ(pc4.bit, 4);
    EXPECT_STREQ(pc4.editAction, "CheckBox58_Action");
    const auto& last = peripherals::pio::PinRowTable::row(23);
    EXPECT_STREQ(last.name, "PORTD0");
    EXPECT_STREQ(last.directionChange, "PopupMenu37_Change");
    EXPECT_EQ(peripherals::pio::PinRowTable::find(QLatin1String("PORTC4")), &pc4);
}

TEST_F(FamilyTables, SlavesNameTheirControlsAndLines)
{
    const int pins[] = {5, 6, 13, 19, 26, 12, 16, 20};
    for (const mcu::Slave& s : mcu::SlaveTable::slaves()) {
        expectHandlerOf<kit::CheckBox>(s.boxAction);
        expectHandlerOf<kit::CheckBox>(s.boxMouseEnter);
        expectHandlerOf<kit::PopupMenu>(s.functionChange);
        EXPECT_EQ(s.pin, pins[s.number]);
        EXPECT_EQ(s.maskBit, 1 << s.number);
    }
    const mcu::Slave& s6 = mcu::SlaveTable::slave(6);
    EXPECT_STREQ(s6.selectOn, "Slave_6_select_on");
    EXPECT_STREQ(s6.selectOff, "Slave_6_select_off");
    EXPECT_EQ(s6.detected, &shared::Module1::SLV_DET_6);
}
