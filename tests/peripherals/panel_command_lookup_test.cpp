// The settings tables of the "SPI / I2C" and "Analog" tabs against the built window: a recorder
// finds each command again from the control it stands for (and a popup's index), and nothing for
// a control or an index the table does not hold.
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/spi_i2c/SpiCommandTable.h"
#include "support/WindowRig.h"
#include "ui/main_window/WindowPages.h"

#include <gtest/gtest.h>

namespace {

using peripherals::adc::AdcCommandTable;
using peripherals::spi_i2c::SpiCommandTable;
using script::record::PanelCommand;

// Whether the control is of the kit class a row of that kind sets back.
bool ofKind(const kit::Control* control, PanelCommand::Kind kind)
{
    switch (kind) {
    case PanelCommand::Radio:
        return dynamic_cast<const kit::RadioButton*>(control) != nullptr;
    case PanelCommand::Popup:
        return dynamic_cast<const kit::PopupMenu*>(control) != nullptr;
    case PanelCommand::Field:
        return dynamic_cast<const kit::TextField*>(control) != nullptr;
    }
    return false;
}

class PanelCommandLookup : public ::testing::Test
{
protected:
    void SetUp() override { rig.build(); }
    const ui::WindowPages& pages() { return rig.window->pages(); }

    testsupport::WindowRig rig;
};

} // namespace

TEST_F(PanelCommandLookup, EachRowIsFoundAgainFromItsControl)
{
    const QList<PanelCommand>* tables[] = {&SpiCommandTable::settings(), &AdcCommandTable::settings()};
    for (const QList<PanelCommand>* table : tables)
        for (const PanelCommand& c : *table) {
            const kit::Control* control = c.member(pages());
            ASSERT_NE(control, nullptr) << c.command;
            EXPECT_TRUE(ofKind(control, c.kind)) << c.command;
            if (c.kind == PanelCommand::Popup) {
                EXPECT_LT(c.index, static_cast<const kit::PopupMenu*>(control)->listCount()) << c.command;
            }
            EXPECT_EQ(PanelCommand::commandFor(*table, pages(), control, c.index), QLatin1String(c.command))
                << c.command;
        }
}

TEST_F(PanelCommandLookup, ControlsAndIndexesOutsideTheTableHaveNone)
{
    const auto& spi = pages().spi;
    const auto& adc = pages().adc;
    struct Case
    {
        bool analog; // which tab's table is asked
        const kit::Control* control;
        int index;
        const char* command; // "": none
    };
    const Case cases[] = {
        {false, spi.startRegister, 10, ""},
        {false, spi.clock, -1, ""},
        {false, spi.count, 9, ""},
        {false, spi.count, 8, "Transfer_count_is_8"},
        {false, spi.execute, 0, ""},
        {false, adc.channel, 1, ""}, // another tab's popup, at an index the tab's own popups have
        {false, spi.data.back().value, 0, "SPI_IREG_07_data_set"},
        {false, spi.slaveAddress, 0, "Set_I2C_slave_address"},
        {true, adc.destination, 11, "ADC_Destination_reg10"},
        {true, adc.destination, 0, "Select_ADC_Destination"},
        {true, adc.destination, 16, ""},
        {true, adc.divider, 4, "ADC_CTC0_DivideVal_256"},
        {true, adc.continueMode, 0, "ADC_Continue_mode_on"},
        {true, adc.cycle, 0, "OCR0A_for_ADC_set"},
        {true, spi.msbFirst, 0, ""},
    };
    for (const Case& k : cases) {
        const QString command = k.analog ? AdcCommandTable::commandFor(pages(), k.control, k.index)
                                         : SpiCommandTable::commandFor(pages(), k.control, k.index);
        EXPECT_EQ(command, QLatin1String(k.command)) << k.control->name().toStdString() << " " << k.index;
    }
}
