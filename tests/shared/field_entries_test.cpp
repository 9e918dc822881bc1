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

#include <QTest>

#include <string>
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
    rig.chooseI2cWrite();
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

    // The entry's own row is not among them: only the recorder's two, OCR1A first.
    using peripherals::motor::FieldCommand;
    using peripherals::motor::MotorCommands;
    const QString width = QLatin1String(MotorCommands::field(FieldCommand::PulseWidth).command);
    const QString period = QLatin1String(MotorCommands::field(FieldCommand::Period).command);
    ASSERT_EQ(rig.commands(), (QStringList{period, width}));
    EXPECT_EQ(rig.script().cell(0, script::record::Val1), QStringLiteral("1"));
    EXPECT_EQ(rig.script().cell(1, script::record::Val1), QStringLiteral("1"));
    EXPECT_TRUE(rig.fakes.serial.written().isEmpty());
}

// The pair recorded by "Set !" plays back from any panel: OCR1A's row comes first, so the OCR1B
// row is not held under the OCR1A standing when the play starts.
TEST(FieldEntries, ThePulseSettingPlaysBackFromALowerPeriod)
{
    for (const int times : {1, 3}) {
        SCOPED_TRACE(times);
        PlayRig rig;
        PlayRig fresh;
        for (PlayRig* r : {&rig, &fresh}) {
            r->open();
            pwmPanel(*r);
            r->enter("TextField4", QStringLiteral("65535"));
            r->enter("TextField81", QStringLiteral("60000"));
            ASSERT_TRUE(r->settle());
            r->fakes.board.clearLogs();
        }
        rig.recordOn();
        rig.get<kit::PushButton>("PushButton84").push();
        rig.get<kit::PushButton>("PushButton5").push();
        ASSERT_TRUE(rig.settle());
        rig.m().RECORD_AUTO_PLAY = 0;
        ASSERT_EQ(rig.fakes.board.frames().size(), 1);

        fresh.enter("TextField4", QStringLiteral("30000"));
        ASSERT_EQ(fresh.get<kit::TextField>("TextField81").text(), QStringLiteral("30000"));
        fresh.playCopyOf(rig.script(), times);
        ASSERT_TRUE(fresh.settle());
        EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
        EXPECT_EQ(fresh.fakes.board.frames().first(), rig.fakes.board.frames().first());
        // Every pass writes OCR1B 60000 (EA60), none the 30000 (7530) of the panel before the play.
        const auto& writes = fresh.fakes.board.writes();
        EXPECT_EQ(writes.count(testsupport::SimBoard::RegisterWrite{0x4D, 0xEA}), times);
        EXPECT_EQ(writes.count(testsupport::SimBoard::RegisterWrite{0x4D, 0x75}), 0);
    }
}

namespace {

struct CompareTyping
{
    const char* what;
    int standingPeriod, standingWidth;                       // entered with Return before the typing
    std::vector<std::pair<const char*, const char*>> typing; // field and text, left without Return
    int period, width;                                       // the values the press takes
};

// The compare rows a press recorded, in order: each as its command and Val1.
QStringList compareRows(PlayRig& rig)
{
    using peripherals::motor::FieldCommand;
    using peripherals::motor::MotorCommands;
    QStringList out;
    for (int r = 0; r < rig.script().listCount(); ++r)
        for (FieldCommand::Which which : {FieldCommand::Period, FieldCommand::PulseWidth})
            if (rig.script().cell(r, script::record::Command) ==
                QLatin1String(MotorCommands::field(which).command))
                out << rig.script().cell(r, script::record::Command) + QLatin1Char('=') +
                           rig.script().cell(r, script::record::Val1);
    return out;
}

// The PWM panel with both compare values entered with Return; the board's logs and the messages
// cleared.
void comparesStanding(PlayRig& rig, int period = 1000, int width = 500)
{
    rig.open();
    pwmPanel(rig);
    rig.enter("TextField4", QString::number(period));
    rig.enter("TextField81", QString::number(width));
    ASSERT_TRUE(rig.settle());
    rig.fakes.board.clearLogs();
    rig.fakes.dialogs.clear();
}

// Both compare values among the writes the board took: OCR1A into 0x30/0x31, OCR1B into 0x4D/0x4E.
void expectCompareWrites(PlayRig& rig, int period, int width)
{
    const auto& writes = rig.fakes.board.writes();
    using W = testsupport::SimBoard::RegisterWrite;
    for (const W& w : {W{0x30, quint8(period >> 8)}, W{0x31, quint8(period)}, W{0x4D, quint8(width >> 8)},
                       W{0x4E, quint8(width)}})
        EXPECT_TRUE(writes.contains(w)) << std::hex << int(w.address) << " := " << int(w.value);
}

} // namespace

// Both compare values typed without Return, then a press that takes them: OCR1A's text is taken
// first, so OCR1B is held under the OCR1A the press sends, and its row comes after OCR1A's.
TEST(FieldEntries, APressTakesTheTypedOcr1aBeforeTheTypedOcr1b)
{
    using peripherals::motor::FieldCommand;
    using peripherals::motor::MotorCommands;
    const QString period = QLatin1String(MotorCommands::field(FieldCommand::Period).command);
    const QString width = QLatin1String(MotorCommands::field(FieldCommand::PulseWidth).command);
    const CompareTyping cases[] = {
        {"both raised", 1000, 500, {{"TextField4", "65535"}, {"TextField81", "60000"}}, 65535, 60000},
        {"both raised, OCR1B typed first",
         1000,
         500,
         {{"TextField81", "60000"}, {"TextField4", "65535"}},
         65535,
         60000},
        {"both lowered", 65535, 60000, {{"TextField4", "1000"}, {"TextField81", "500"}}, 1000, 500},
        {"OCR1B alone above the standing OCR1A is held under it",
         1000,
         500,
         {{"TextField81", "5000"}},
         1000,
         1000},
        {"OCR1B above the OCR1A typed with it is held under that",
         1000,
         500,
         {{"TextField4", "3000"}, {"TextField81", "5000"}},
         3000,
         3000},
    };
    struct Press
    {
        const char* button;
        bool sends;
    };
    const Press presses[] = {{"PushButton5", true}, {"PushButton84", false}, {"PushButton26", true}};
    const auto setUp = [](PlayRig& rig, const CompareTyping& k) {
        comparesStanding(rig, k.standingPeriod, k.standingWidth);
    };
    for (const Press& press : presses)
        for (const CompareTyping& k : cases) {
            SCOPED_TRACE(std::string(press.button) + ": " + k.what);
            PlayRig rig;
            ASSERT_NO_FATAL_FAILURE(setUp(rig, k));
            rig.recordOn();
            for (const auto& [field, text] : k.typing)
                rig.type(field, QLatin1String(text));
            rig.get<kit::PushButton>(press.button).push();
            ASSERT_TRUE(rig.settle());
            rig.m().RECORD_AUTO_PLAY = 0;
            EXPECT_TRUE(rig.messages().isEmpty());
            EXPECT_EQ(rig.get<kit::TextField>("TextField4").text(), QString::number(k.period));
            EXPECT_EQ(rig.get<kit::TextField>("TextField81").text(), QString::number(k.width));

            // "Set !" records both values; an Execute records the entries of the typed fields.
            QStringList rows;
            if (!press.sends || k.typing.size() == 2 || QLatin1String(k.typing[0].first) == "TextField4")
                rows << period + QLatin1Char('=') + QString::number(k.period);
            if (!press.sends || k.typing.size() == 2 || QLatin1String(k.typing[0].first) == "TextField81")
                rows << width + QLatin1Char('=') + QString::number(k.width);
            EXPECT_EQ(compareRows(rig), rows);
            const QList<QByteArray> recorded = rig.fakes.board.frames();
            if (press.sends) {
                ASSERT_EQ(recorded.size(), 1);
                EXPECT_EQ(rig.commands().last(), MotorCommands::executeCommand());
                expectCompareWrites(rig, k.period, k.width);
            } else {
                EXPECT_TRUE(recorded.isEmpty());
            }

            // Played in a fresh run from the values standing before the typing, it sends the same.
            PlayRig fresh;
            ASSERT_NO_FATAL_FAILURE(setUp(fresh, k));
            fresh.playCopyOf(rig.script());
            ASSERT_TRUE(fresh.settle());
            EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
            EXPECT_EQ(fresh.fakes.board.frames(), recorded);
            EXPECT_EQ(fresh.get<kit::TextField>("TextField4").text(), QString::number(k.period));
            EXPECT_EQ(fresh.get<kit::TextField>("TextField81").text(), QString::number(k.width));
        }
}

namespace {

enum Compare
{
    Ocr1a,
    Ocr1b
};

struct CompareEntryCase
{
    const char* what;
    const char* typedField; // left typed without Return
    const char* typedText;
    const char* enteredField; // typed next, the entry ended with `key` (none: left typed too)
    const char* enteredText;
    const char* key;
    int period, width;  // the values both entries leave
    const char* button; // pressed after the entry
    // A move of a slider by the user after the typing, in place of an entry.
    void (*move)(PlayRig&) = nullptr;
    // The compare rows recorded, in order, where not OCR1A's row and then OCR1B's.
    std::vector<std::pair<Compare, int>> rows = {};
};

// A click in the slider's track halfway along: a page towards the middle from either end.
void clickTrack(PlayRig& rig, const char* slider)
{
    QWidget* widget = rig.get<kit::Slider>(slider).widget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void clickOcr1bTrack(PlayRig& rig)
{
    clickTrack(rig, "Slider3");
}

void pageDownOcr1a(PlayRig& rig)
{
    ASSERT_TRUE(rig.press("Slider1", Qt::Key_PageDown));
}

// OCR1A's slider dragged to OCR1A 800.
void dragOcr1aTo800(PlayRig& rig)
{
    ASSERT_TRUE(rig.drag("Slider1", {65535 - 900, 65535 - 800}));
}

} // namespace

// One compare value typed without Return, then the other's entry: the typed text goes in with it,
// OCR1A's before OCR1B's, each row once, so that the press after it sends both and records no
// compare row of its own. A slider's move takes what was typed in either field first, the same
// way, and goes on from the values taken.
TEST(FieldEntries, ACompareFieldsEntryTakesTheOtherFieldsTypingOcr1aFirst)
{
    using peripherals::motor::FieldCommand;
    using peripherals::motor::MotorCommands;
    const QString period = QLatin1String(MotorCommands::field(FieldCommand::Period).command);
    const QString width = QLatin1String(MotorCommands::field(FieldCommand::PulseWidth).command);
    const char* const Return = "\r";
    const char* const Tab = "\t";
    const CompareEntryCase cases[] = {
        {"OCR1A typed, Return in OCR1B", "TextField4", "65535", "TextField81", "60000", Return, 65535, 60000,
         "PushButton5"},
        {"OCR1A typed, Tab in OCR1B", "TextField4", "65535", "TextField81", "60000", Tab, 65535, 60000,
         "PushButton5"},
        {"OCR1B typed, Return in OCR1A", "TextField81", "60000", "TextField4", "65535", Return, 65535, 60000,
         "PushButton5"},
        {"OCR1B typed, Tab in OCR1A, then the PWM shortcut", "TextField81", "60000", "TextField4", "65535",
         Tab, 65535, 60000, "PushButton26"},
        {"OCR1B entered above the typed OCR1A is held under it", "TextField4", "3000", "TextField81", "5000",
         Return, 3000, 3000, "PushButton5"},
        {"OCR1B typed above the OCR1A entered is held under it", "TextField81", "5000", "TextField4", "3000",
         Return, 3000, 3000, "PushButton26"},
        {"OCR1A typed, a click in OCR1B's track", "TextField4", "65535", nullptr, nullptr, nullptr, 65535,
         520, "PushButton5", &clickOcr1bTrack},
        {"OCR1B typed, Page Down on OCR1A's slider",
         "TextField81",
         "600",
         nullptr,
         nullptr,
         nullptr,
         1020,
         600,
         "PushButton5",
         &pageDownOcr1a,
         {{Ocr1b, 600}, {Ocr1a, 1020}}},
        {"OCR1B typed, OCR1A dragged below it pulls it down from the typed value",
         "TextField81",
         "900",
         nullptr,
         nullptr,
         nullptr,
         800,
         800,
         "PushButton26",
         &dragOcr1aTo800,
         {{Ocr1b, 900}, {Ocr1a, 800}}},
        {"both typed, OCR1B first, then a click in OCR1B's track",
         "TextField81",
         "60000",
         "TextField4",
         "65535",
         nullptr,
         65535,
         59980,
         "PushButton5",
         &clickOcr1bTrack,
         {{Ocr1a, 65535}, {Ocr1b, 60000}, {Ocr1b, 59980}}},
        {"OCR1A's own typing a page off, then a page from it back to where it stood",
         "TextField4",
         "980",
         nullptr,
         nullptr,
         nullptr,
         1000,
         500,
         "PushButton5",
         &pageDownOcr1a,
         {{Ocr1a, 980}, {Ocr1a, 1000}}},
    };
    for (const CompareEntryCase& k : cases) {
        SCOPED_TRACE(k.what);
        PlayRig rig;
        ASSERT_NO_FATAL_FAILURE(comparesStanding(rig));
        rig.recordOn();
        rig.type(k.typedField, QLatin1String(k.typedText));
        if (k.enteredField)
            rig.type(k.enteredField, QLatin1String(k.enteredText));
        if (k.key)
            rig.get<kit::TextField>(k.enteredField).typeKey(QLatin1String(k.key));
        if (k.move) {
            ASSERT_NO_FATAL_FAILURE(k.move(rig));
        }
        ASSERT_TRUE(rig.settle());

        auto& periodField = rig.get<kit::TextField>("TextField4");
        auto& widthField = rig.get<kit::TextField>("TextField81");
        EXPECT_TRUE(rig.messages().isEmpty());
        EXPECT_EQ(periodField.text(), QString::number(k.period));
        EXPECT_EQ(widthField.text(), QString::number(k.width));
        EXPECT_FALSE(periodField.unconfirmed());
        EXPECT_FALSE(widthField.unconfirmed());
        QStringList rows;
        for (const auto& [which, value] :
             k.rows.empty() ? decltype(k.rows){{Ocr1a, k.period}, {Ocr1b, k.width}} : k.rows)
            rows << (which == Ocr1a ? period : width) + QLatin1Char('=') + QString::number(value);
        EXPECT_EQ(compareRows(rig), rows);

        rig.get<kit::PushButton>(k.button).push();
        ASSERT_TRUE(rig.settle());
        rig.m().RECORD_AUTO_PLAY = 0;
        EXPECT_TRUE(rig.messages().isEmpty());
        EXPECT_EQ(compareRows(rig), rows) << "the press finds nothing left typed";
        EXPECT_EQ(rig.commands().last(), MotorCommands::executeCommand());
        const QList<QByteArray> recorded = rig.fakes.board.frames();
        ASSERT_EQ(recorded.size(), 1);
        expectCompareWrites(rig, k.period, k.width);

        PlayRig fresh;
        ASSERT_NO_FATAL_FAILURE(comparesStanding(fresh));
        fresh.playCopyOf(rig.script());
        ASSERT_TRUE(fresh.settle());
        EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
        EXPECT_EQ(fresh.fakes.board.frames(), recorded);
        EXPECT_EQ(fresh.get<kit::TextField>("TextField4").text(), QString::number(k.period));
        EXPECT_EQ(fresh.get<kit::TextField>("TextField81").text(), QString::number(k.width));
    }
}

namespace {

// Register row 0x00 selected for a write of 00, its board address taken from the address map.
void mappedRegisterRow(PlayRig& rig)
{
    registerRow(rig);
    rig.get<kit::CheckBox>("CheckBox73").setValue(true);
}

// The I2C panel with the register tab's shortcuts switched on.
void spiShortcut(PlayRig& rig)
{
    i2cPanel(rig);
    rig.get<kit::CheckBox>("CheckBox138").setValue(true);
}

// The OCR1A slider dragged to its middle, recorded before the typing.
void dragPeriod(PlayRig& rig)
{
    ASSERT_TRUE(rig.drag("Slider1", {20000, 32000}));
}

struct Typing
{
    const char* field;
    const char* typed;
    const char* shown; // the field afterwards, in the recording and in its play
};

enum class Sent
{
    Frames,       // the play sends the recorded frames
    RegisterData, // a shortcut's row plays through the tab's own Execute, whose request differs:
                  // the same data reach the internal registers
    Nothing,      // an entry refuses the press, which sends and records nothing
};

struct PlayCase
{
    const char* what;
    void (*panel)(PlayRig&);    // set up by hand, in the recording's run and in the play's alike
    void (*recorded)(PlayRig&); // recorded before the typing, or nothing
    std::vector<Typing> typing; // left without Return, in this order
    const char* button;
    int entryTicks; // the first entry's Ticks: 0 where its slider's run has just set the mark
    int rows;       // rows recorded from the typing on
    Sent sent;
};

// The program opened and its panel set up by hand, the board's logs and the messages cleared.
void prepare(PlayRig& rig, void (*panel)(PlayRig&))
{
    rig.open();
    panel(rig);
    ASSERT_TRUE(rig.settle());
    rig.fakes.board.clearLogs();
    rig.fakes.dialogs.clear();
}

// The internal registers' writes the board took.
QList<testsupport::SimBoard::RegisterWrite> registerData(PlayRig& rig)
{
    QList<testsupport::SimBoard::RegisterWrite> out;
    for (const auto& w : rig.fakes.board.writes())
        if (w.address < 0x20)
            out << w;
    return out;
}

} // namespace

TEST(FieldEntries, ARecordedPressOfATextTypedWithoutReturnPlaysTheSameInAFreshRun)
{
    constexpr int Pause = 90; // ticks between the last recorded action and the typing
    const PlayCase cases[] = {
        {"OCR1A typed after a drag of its slider, then Execute",
         pwmPanel,
         dragPeriod,
         {{"TextField4", "1000", "1000"}},
         "PushButton5",
         0,
         2,
         Sent::Frames},
        {"OCR1A corrected, then the PWM shortcut",
         pwmPanel,
         nullptr,
         {{"TextField4", "-5", "1"}},
         "PushButton26",
         0,
         2,
         Sent::Frames},
        {"OCR1B brought down to OCR1A, then Execute",
         pwmPanel,
         nullptr,
         {{"TextField81", "5000", "2000"}},
         "PushButton5",
         0,
         2,
         Sent::Frames},
        {"OCR1A raised with OCR1B: OCR1A is taken first, and its slider's move keeps OCR1B's typing",
         pwmPanel,
         nullptr,
         {{"TextField4", "5000", "5000"}, {"TextField81", "1500", "1500"}},
         "PushButton5",
         0,
         3,
         Sent::Frames},
        {"OCR1A lowered below the typed OCR1B pulls it down, then the PWM shortcut",
         pwmPanel,
         nullptr,
         {{"TextField81", "800", "500"}, {"TextField4", "500", "500"}},
         "PushButton26",
         0,
         3,
         Sent::Frames},
        {"a step count above 16 bits becomes 65535",
         pwmPanel,
         nullptr,
         {{"TextField5", "70000", "65535"}},
         "PushButton5",
         Pause,
         2,
         Sent::Frames},
        {"a burst count and a sampling cycle, then the analog Execute",
         analogPanel,
         nullptr,
         {{"TextField6", "20", "8"}, {"TextField7", "100", "100"}},
         "PushButton6",
         Pause,
         3,
         Sent::Frames},
        {"a sampling cycle corrected, then the analog shortcut",
         analogPanel,
         nullptr,
         {{"TextField7", "300", "255"}},
         "PushButton82",
         0,
         2,
         Sent::Frames},
        {"a register value, then the register Execute",
         registerRow,
         nullptr,
         {{"TextField9", "A5", "A5"}},
         "PushButton9",
         Pause,
         2,
         Sent::Frames},
        {"a mapped register address padded and a value, then the register Execute",
         mappedRegisterRow,
         nullptr,
         {{"TextField44", "7", "07"}, {"TextField9", "5", "05"}},
         "PushButton9",
         Pause,
         3,
         Sent::Frames},
        {"I2C data bytes and the slave address, then the SPI Execute",
         i2cPanel,
         nullptr,
         {{"TextField189", "a", "0a"}, {"TextField190", "C3", "C3"}, {"TextField240", "5", "05"}},
         "PushButton8",
         Pause,
         4,
         Sent::Frames},
        {"a data byte, then the SPI shortcut",
         spiShortcut,
         nullptr,
         {{"TextField190", "7E", "7E"}},
         "PushButton83",
         Pause,
         2,
         Sent::RegisterData},
        {"a data byte taken, the next refused: the first's row alone, nothing sent",
         i2cPanel,
         nullptr,
         {{"TextField189", "7", "07"}, {"TextField190", "XY", "XY"}},
         "PushButton8",
         Pause,
         1,
         Sent::Nothing},
    };
    for (const PlayCase& k : cases) {
        SCOPED_TRACE(k.what);
        PlayRig rig;
        ASSERT_NO_FATAL_FAILURE(prepare(rig, k.panel));
        rig.recordOn();
        if (k.recorded)
            k.recorded(rig);
        const int before = rig.script().listCount();
        rig.fakes.clock.advance(Pause);
        for (const Typing& t : k.typing)
            rig.type(t.field, QLatin1String(t.typed));
        rig.get<kit::PushButton>(k.button).push();
        ASSERT_TRUE(rig.settle());
        rig.m().RECORD_AUTO_PLAY = 0;
        const QList<QByteArray> recorded = rig.fakes.board.frames();
        EXPECT_EQ(recorded.isEmpty(), k.sent == Sent::Nothing);

        // Each entry's row, then the press's, counting from the marks their Returns leave.
        const int rows = rig.script().listCount();
        EXPECT_EQ(rows - before, k.rows) << rig.commands().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(rig.script().cell(before, script::record::Ticks), QString::number(k.entryTicks));
        for (int r = before + 1; r < rows; ++r)
            EXPECT_EQ(rig.script().cell(r, script::record::Ticks), QStringLiteral("0")) << r;

        PlayRig fresh;
        ASSERT_NO_FATAL_FAILURE(prepare(fresh, k.panel));
        fresh.playCopyOf(rig.script());
        ASSERT_TRUE(fresh.settle());
        EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
        EXPECT_TRUE(fresh.messages().isEmpty()) << fresh.messages().join(QLatin1Char('|')).toStdString();
        if (k.sent == Sent::RegisterData) {
            EXPECT_FALSE(registerData(rig).isEmpty());
            EXPECT_EQ(registerData(fresh), registerData(rig));
        } else {
            EXPECT_EQ(fresh.fakes.board.frames(), recorded);
        }
        for (const Typing& t : k.typing) {
            if (k.sent == Sent::Nothing && QLatin1String(t.shown) == QLatin1String(t.typed))
                continue; // the refused text, which nothing recorded
            EXPECT_EQ(rig.get<kit::TextField>(t.field).text(), QLatin1String(t.shown)) << t.field;
            EXPECT_EQ(fresh.get<kit::TextField>(t.field).text(), QLatin1String(t.shown)) << t.field;
        }
    }
}
