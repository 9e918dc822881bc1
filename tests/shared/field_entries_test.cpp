// A text typed without Return, then a request built from it: taken through the field's own entry
// first, against the simulated board.
#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/motor/MotorCommands.h"
#include "peripherals/spi_i2c/SlaveAddressEntry.h"
#include "peripherals/spi_i2c/SpiCommandTable.h"
#include "registers/HexByteEntry.h"
#include "script/PlayRig.h"
#include "support/SimBoard.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using testsupport::PlayRig;

// "PWM only" with the prescaler chosen, OCR1A 2000 and OCR1B 1000 entered with Return.
void pwmPanel(PlayRig& rig)
{
    rig.m().AVR_Pin_Map_mode = 3;
    for (const char* name : {"PushButton5", "Slider3", "TextField81", "TextField182"})
        rig.form().control(QLatin1String(name)).setEnabled(true);
    rig.get<kit::CheckBox>("CheckBox138").setValue(true); // the register tab's shortcuts
    rig.get<kit::PopupMenu>("PopupMenu4").setListIndex(5);
    rig.enter("TextField4", QStringLiteral("2000"));
    rig.enter("TextField81", QStringLiteral("1000"));
}

// Burst mode on channel 0 into IREG[0], 1/1024, cycle 26.
void analogPanel(PlayRig& rig)
{
    rig.get<kit::PushButton>("PushButton6").setEnabled(true);
    rig.get<kit::CheckBox>("CheckBox138").setValue(true);
    rig.get<kit::PopupMenu>("PopupMenu7").setListIndex(1);
    rig.get<kit::PopupMenu>("PopupMenu8").setListIndex(1);
    rig.get<kit::PopupMenu>("PopupMenu5").setListIndex(5);
    rig.get<kit::RadioButton>("RadioButton5").setValue(true);
    rig.get<kit::Slider>("Slider2").setValue(255 - 26);
}

// Register row 0x00 selected for a write of 00.
void registerRow(PlayRig& rig)
{
    rig.get<kit::PushButton>("PushButton9").setEnabled(true);
    rig.selectForWrite(0, QStringLiteral("00"));
}

// I2C writing AA BB from IREG[3] to slave 3A.
void i2cPanel(PlayRig& rig)
{
    rig.chooseSpiFunction(true);
    rig.get<kit::PopupMenu>("PopupMenu6").setListIndex(6);
    rig.get<kit::PopupMenu>("PopupMenu10").setListIndex(4);
    rig.get<kit::PopupMenu>("PopupMenu11").setListIndex(2);
    rig.enter("TextField189", QStringLiteral("AA"));
    rig.enter("TextField190", QStringLiteral("BB"));
    rig.enter("TextField240", QStringLiteral("3A"));
}

using Writes = std::vector<std::pair<quint8, quint8>>;

struct Case
{
    const char* what;
    void (*panel)(PlayRig&);
    const char* field;
    const char* typed;
    const char* button;
    Writes writes;       // register writes the board takes (among others)
    const char* shown;   // the field afterwards
    QStringList refusal; // messages of a refused request, which sends nothing
    QString executeRow;  // the one row recorded by the press
};

} // namespace

TEST(FieldEntries, ATextTypedWithoutReturnGoesOutAsReturnWouldHaveMadeIt)
{
    const QString motor = peripherals::motor::MotorCommands::executeCommand();
    const QString adc = peripherals::adc::AdcCommandTable::start();
    const QString spi = peripherals::spi_i2c::SpiCommandTable::execute();
    const QString reg = QStringLiteral("Execute_IREG_ACCSESS");
    const QString bad = registers::HexByteEntry::rejectedMessage();
    using peripherals::spi_i2c::SlaveAddressEntry;
    const Case cases[] = {
        {"OCR1A below 1 becomes 1 and pulls OCR1B down with it",
         pwmPanel,
         "TextField4",
         "-5",
         "PushButton5",
         {{0x30, 0x00}, {0x31, 0x01}, {0x4D, 0x00}, {0x4E, 0x01}},
         "1",
         {},
         motor},
        {"OCR1A above 16 bits becomes 65535, OCR1B stays",
         pwmPanel,
         "TextField4",
         "70000",
         "PushButton5",
         {{0x30, 0xFF}, {0x31, 0xFF}, {0x4D, 0x03}, {0x4E, 0xE8}},
         "65535",
         {},
         motor},
        {"OCR1B above OCR1A is brought down to it",
         pwmPanel,
         "TextField81",
         "5000",
         "PushButton5",
         {{0x4D, 0x07}, {0x4E, 0xD0}, {0x30, 0x07}, {0x31, 0xD0}},
         "2000",
         {},
         motor},
        {"a step count above 16 bits becomes 65535",
         pwmPanel,
         "TextField5",
         "70000",
         "PushButton5",
         {{0x38, 0xFF}, {0x39, 0xFE}},
         "65535",
         {},
         motor},
        {"a step count of 0 becomes one step",
         pwmPanel,
         "TextField5",
         "0",
         "PushButton5",
         {{0x38, 0x00}, {0x39, 0x00}},
         "1",
         {},
         motor},
        {"letters stay letters, as after Return",
         pwmPanel,
         "TextField5",
         "abc",
         "PushButton5",
         {{0x38, 0x00}, {0x39, 0x00}},
         "abc",
         {},
         motor},
        {"the PWM shortcut takes OCR1A the same way",
         pwmPanel,
         "TextField4",
         "-5",
         "PushButton26",
         {{0x30, 0x00}, {0x31, 0x01}, {0x4D, 0x00}, {0x4E, 0x01}},
         "1",
         {},
         motor},
        {"a burst count above 8 becomes 8, without the cut's message",
         analogPanel,
         "TextField6",
         "20",
         "PushButton6",
         {{0x20, 0x71}},
         "8",
         {},
         adc},
        {"a burst count below 2 becomes 2",
         analogPanel,
         "TextField6",
         "0",
         "PushButton6",
         {{0x20, 0x11}},
         "2",
         {},
         adc},
        {"a sampling cycle above 255 becomes 255",
         analogPanel,
         "TextField7",
         "300",
         "PushButton6",
         {{0x3A, 0xFF}},
         "255",
         {},
         adc},
        {"the analog shortcut takes the burst count the same way",
         analogPanel,
         "TextField6",
         "20",
         "PushButton82",
         {{0x20, 0x71}},
         "8",
         {},
         adc},
        {"a register value of one digit is padded",
         registerRow,
         "TextField9",
         "5",
         "PushButton9",
         {{0x00, 0x05}},
         "05",
         {},
         reg},
        {"a register value that is no byte refuses the Execute",
         registerRow,
         "TextField9",
         "G5",
         "PushButton9",
         {},
         "G5",
         {bad},
         {}},
        {"an I2C data byte of one digit is padded",
         i2cPanel,
         "TextField189",
         "a",
         "PushButton8",
         {{0x03, 0x0A}, {0x04, 0xBB}},
         "0a",
         {},
         spi},
        {"an I2C data byte that is no byte refuses the Execute",
         i2cPanel,
         "TextField190",
         "XY",
         "PushButton8",
         {},
         "XY",
         {bad},
         {}},
        {"a slave address that is no byte refuses the Execute",
         i2cPanel,
         "TextField240",
         "8G",
         "PushButton8",
         {},
         "00",
         {SlaveAddressEntry::rangeMessage(), SlaveAddressEntry::faultMessage()},
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PlayRig rig;
        rig.open();
        k.panel(rig);
        ASSERT_TRUE(rig.settle());
        rig.fakes.board.clearLogs();
        rig.fakes.dialogs.clear();
        rig.recordOn();
        const int rows = rig.script().listCount();
        const int pressRows = int(rig.commands().count(k.executeRow));

        rig.type(k.field, QLatin1String(k.typed));
        rig.get<kit::PushButton>(k.button).push();
        ASSERT_TRUE(rig.settle());

        auto& field = rig.get<kit::TextField>(k.field);
        EXPECT_EQ(field.text(), QLatin1String(k.shown));
        EXPECT_EQ(rig.messages(), k.refusal);
        if (!k.refusal.isEmpty()) {
            EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
            EXPECT_EQ(rig.script().listCount(), rows);
            EXPECT_TRUE(field.unconfirmed());
            continue;
        }
        EXPECT_FALSE(field.unconfirmed());
        const auto& writes = rig.fakes.board.writes();
        for (const auto& [address, value] : k.writes)
            EXPECT_TRUE(writes.contains(testsupport::SimBoard::RegisterWrite{address, value}))
                << std::hex << int(address) << " := " << int(value) << ", got "
                << int(rig.fakes.board.reg(address));
        // While recording, the field's own entry records its row with the value taken, before the
        // press's row.
        ASSERT_EQ(rig.script().listCount(), rows + 2);
        EXPECT_EQ(rig.commands().count(k.executeRow), pressRows + 1);
        EXPECT_EQ(rig.commands().last(), k.executeRow);
        EXPECT_EQ(rig.script().cell(rows, script::record::Val1), QLatin1String(k.shown));
    }
}

TEST(FieldEntries, ThePulseSettingRecorderRecordsTheValuesAsReturnWouldHaveLeftThem)
{
    PlayRig rig;
    rig.open();
    pwmPanel(rig);
    rig.recordOn();
    rig.type("TextField4", QStringLiteral("-5"));
    rig.get<kit::PushButton>("PushButton84").push();

    // The entry's own row is not among them: only the recorder's two, OCR1B first.
    using peripherals::motor::FieldCommand;
    using peripherals::motor::MotorCommands;
    const QString width = QLatin1String(MotorCommands::field(FieldCommand::PulseWidth).command);
    const QString period = QLatin1String(MotorCommands::field(FieldCommand::Period).command);
    ASSERT_EQ(rig.commands(), (QStringList{width, period}));
    EXPECT_EQ(rig.script().cell(0, script::record::Val1), QStringLiteral("1"));
    EXPECT_EQ(rig.script().cell(1, script::record::Val1), QStringLiteral("1"));
    EXPECT_TRUE(rig.fakes.serial.written().isEmpty());
}
