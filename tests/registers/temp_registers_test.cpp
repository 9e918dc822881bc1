/*
 * Works the register controls of an opened form and checks that a register's four byte fields and
 * its decimal field stay two views of one value. A confirmed byte recomputes the decimal, a
 * confirmed decimal spreads over the bytes, a width choice cuts the bytes and recomputes the
 * decimal, and an arrow click steps the value and writes both. While recording is on, accepted
 * actions also add a script row below Selected_Line, with the ticks since the mark in
 * Temp_TICK_Time. The later tests cover the destination and compare popups and the button that
 * ticks the 32 rows.
 */
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "kit/UpDownArrows.h"
#include "registers/HexByteEntry.h"
#include "support/AppRig.h"
#include "support/RecordedRows.h"
#include "support/RegisterTabNames.h"

#include <gtest/gtest.h>

namespace {

// Return and Tab both confirm a field's text; another key leaves it unchecked.
const QString Return = QString(QChar(13));
const QString Tab = QString(QChar(9));
// The group depends on the control and not on the register: byte, width and arrow rows carry
// Group0, as do the TREG decimals, while the MREG decimal, destination, compare and row box
// commands carry Group2.
const QString Group0 = QStringLiteral("REG_panel_and_Push_0");
const QString Group2 = QStringLiteral("REG_panel_and_Push_2");

using Reg = testsupport::TempRegisterNames;
const Reg& Treg0 = testsupport::tempRegisterNames()[0];
const Reg& Treg1 = testsupport::tempRegisterNames()[1];
const Reg& Treg2 = testsupport::tempRegisterNames()[2];
const Reg& Treg3 = testsupport::tempRegisterNames()[3];
// Loops that include this entry test its width and previous pointers before using them.
const Reg& Mreg = testsupport::tempRegisterNames()[4];
// The four registers with a width popup, arrows and a remembered text; loops over these use the
// pointers without a test.
const Reg Tregs[] = {Treg0, Treg1, Treg2, Treg3};

using testsupport::recordedRow;

class TempRegistersTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    kit::UpDownArrows& arrows(const char* name) { return rig.get<kit::UpDownArrows>(name); }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    // Keeps the twelve cells that recordedRow builds. Cell 2 is the command, cell 4 the value and
    // cell 5 the ticks.
    QStringList row(int r) { return script().rowCells(r).mid(0, 12); }
    int rows() { return script().listCount(); }
    QString decimal(const Reg& r) { return field(r.decimal).text(); }
    // Top byte first: entry 0 is bits 31 to 24 and entry 3 is bits 7 to 0.
    QStringList bytes(const Reg& r)
    {
        QStringList out;
        for (const char* b : r.bytes)
            out << field(b).text();
        return out;
    }
    std::vector<bool> bytesEnabled(const Reg& r)
    {
        std::vector<bool> out;
        for (const char* b : r.bytes)
            out.push_back(field(b).enabled());
        return out;
    }

    void recordOn() { testsupport::recordOn(rig); }
    void choose(const char* name, int index) { testsupport::choose(rig, name, index); }
    // setText alone confirms nothing; it is the key that starts the check. The result is whatever
    // typeKey returns, which the tests expect to be false for Return, Tab and an ordinary key
    // alike.
    bool enter(const char* name, const QString& text, const QString& key = Return)
    {
        field(name).setText(text);
        return field(name).typeKey(key);
    }
    // Width 32, then the four bytes confirmed one by one.
    void setBytes(const Reg& r, const QStringList& texts)
    {
        // At 32 bits the four byte fields are enabled, and no later cut clears what is entered. A
        // register without a width popup skips this step.
        if (r.width)
            popup(r.width).setListIndex(3);
        for (int b = 0; b < 4; ++b)
            enter(r.bytes[std::size_t(b)], texts[b], Tab);
    }

    testsupport::AppRig rig;
};

QStringList q(std::initializer_list<const char*> items)
{
    return testsupport::texts(items);
}

} // namespace

TEST_F(TempRegistersTest, AByteIsPaddedRecomputedAndRecordedOnlyWhenGood)
{
    // Set before recording starts, so the byte's row is row 0.
    popup("PopupMenu69").setListIndex(3);
    recordOn();
    rig.fakes.clock.advance(9);
    // The text is padded before it is recorded, so both the field and the row show 07 for a typed
    // 7.
    EXPECT_FALSE(enter("TextField165", QStringLiteral("7"), Tab));
    EXPECT_EQ(field("TextField165").text(), QStringLiteral("07"));
    EXPECT_EQ(decimal(Treg0), QStringLiteral("7"));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(row(0), recordedRow(QStringLiteral("TREG0_bit_7to0_data_set"), QStringLiteral("07"),
                                  QStringLiteral("9"), Group0, QStringLiteral("8")));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 9.0);
    EXPECT_TRUE(rig.m().Prebious_val_str_Treg0.isEmpty()); // a byte is no accepted decimal

    rig.fakes.clock.advance(5);
    // Three digits are refused: the message comes up, the text stays as typed, no row is added and
    // the tick mark keeps its 9.
    EXPECT_FALSE(enter("TextField164", QStringLiteral("ABC")));
    EXPECT_EQ(rig.fakes.dialogs.lastMessage(), registers::HexByteEntry::rejectedMessage());
    EXPECT_EQ(field("TextField164").text(), QStringLiteral("ABC"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 9.0);
    // A rejected text still counts, wrapped: ABC in [15:8] is 0xABC * 256 + 7.
    EXPECT_EQ(decimal(Treg0), QString::number(0xABC * 256 + 7));

    // Other keys are the field's own: no check, no row.
    EXPECT_FALSE(enter("TextField165", QStringLiteral("G"), QStringLiteral("5")));
    EXPECT_EQ(rows(), 1);
}

TEST_F(TempRegistersTest, EveryByteFieldRecordsItsOwnCommandAndRecomputesOnlyItsRegister)
{
    // In the same order as the bytes array, so index b names both the field and its command.
    const char* endings[] = {"_bit_31to24_data_set", "_bit_23to16_data_set", "_bit_15to8_data_set",
                             "_bit_7to0_data_set"};
    const Reg all[] = {Treg0, Treg1, Treg2, Treg3, Mreg};
    for (const Reg& r : all)
        if (r.width)
            popup(r.width).setListIndex(3);
    recordOn();
    // Runs on across the registers: five registers with four bytes each make the 20 rows tested at
    // the end.
    int line = 0;
    for (const Reg& r : all) {
        SCOPED_TRACE(r.stem);
        for (int b = 0; b < 4; ++b) {
            // The bytes 01, 02, 03 and 04 differ, so a swapped position would change the sum
            // 0x01020304.
            enter(r.bytes[std::size_t(b)], QStringLiteral("%1").arg(b + 1, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(row(line++)[2], QLatin1String(r.stem) + QLatin1String(endings[b]));
        }
        EXPECT_EQ(decimal(r), QString::number(0x01020304));
    }
    EXPECT_EQ(rows(), 20);
}

TEST_F(TempRegistersTest, WidthCutsEnablesAndRecomputes)
{
    // A user's choice and an index set by program must do the same work, since a script playback
    // uses the second way.
    for (const bool byUser : {true, false}) {
        SCOPED_TRACE(byUser ? "chosen" : "set by program");
        auto setWidth = [&](int i) {
            if (byUser)
                choose("PopupMenu69", i);
            else
                popup("PopupMenu69").setListIndex(i);
        };
        setBytes(Treg0, q({"12", "34", "56", "78"}));
        // The width change works from the bytes and not from this text. Cut to 8 bits, 999 would
        // give 231, but the expected 120 is byte 0x78.
        field("TextField199").setText(QStringLiteral("999")); // typed, unconfirmed: replaced
        setWidth(1);
        EXPECT_EQ(bytes(Treg0), q({"00", "00", "00", "78"}));
        EXPECT_EQ(decimal(Treg0), QStringLiteral("120"));
        EXPECT_EQ(bytesEnabled(Treg0), (std::vector<bool>{false, false, false, true}));
        EXPECT_TRUE(field("TextField199").enabled());
        EXPECT_TRUE(arrows("UpDownArrows2").enabled());
        EXPECT_TRUE(arrows("UpDownArrows3").enabled());

        // Widening brings nothing back: the three upper bytes were overwritten with 00 by the
        // 8-bit cut, and so the value stays at 120.
        setWidth(3);
        EXPECT_EQ(bytes(Treg0), q({"00", "00", "00", "78"})); // cleared bytes stay cleared
        EXPECT_EQ(decimal(Treg0), QStringLiteral("120"));
        EXPECT_EQ(bytesEnabled(Treg0), (std::vector<bool>{true, true, true, true}));

        // The bytes are filled in again because the narrow width has cleared them; 16 bits then
        // keep 0x5678, which is 22136.
        setBytes(Treg0, q({"12", "34", "56", "78"}));
        setWidth(2);
        EXPECT_EQ(bytes(Treg0), q({"00", "00", "56", "78"}));
        EXPECT_EQ(decimal(Treg0), QStringLiteral("22136"));
        EXPECT_EQ(bytesEnabled(Treg0), (std::vector<bool>{false, false, true, true}));

        // No width means a value of zero and disabled byte, decimal and arrow controls.
        setWidth(0);
        EXPECT_EQ(bytes(Treg0), q({"00", "00", "00", "00"}));
        EXPECT_EQ(decimal(Treg0), QStringLiteral("0"));
        EXPECT_EQ(bytesEnabled(Treg0), (std::vector<bool>{false, false, false, false}));
        EXPECT_FALSE(field("TextField199").enabled());
        EXPECT_FALSE(arrows("UpDownArrows2").enabled());
        EXPECT_FALSE(arrows("UpDownArrows3").enabled());
    }
    // Nothing of another register moved, and no width touches the previous-value store.
    EXPECT_EQ(bytes(Treg1), q({"00", "00", "00", "00"}));
    EXPECT_FALSE(arrows("UpDownArrows4").enabled());
    EXPECT_TRUE(rig.m().Prebious_val_str_Treg0.isEmpty());
}

TEST_F(TempRegistersTest, WidthRowsAndTicksOnlyWhileRecording)
{
    const double before = rig.m().Temp_TICK_Time;
    // With recording off a width choice adds no row and does not move the tick mark.
    rig.fakes.clock.advance(4);
    choose("PopupMenu72", 2);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(rig.m().Temp_TICK_Time, before);

    recordOn();
    // The row below shows 6 and not 10, so the four ticks that passed before recording was turned
    // on are not counted.
    rig.fakes.clock.advance(6);
    // Picks an index other than the one shown, because choosing the shown one again would run
    // nothing. The popup stands at 2 here, so this takes 1 and the next line goes back to 2.
    choose("PopupMenu72", 2 == popup("PopupMenu72").listIndex() ? 1 : 2);
    choose("PopupMenu72", 2);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(row(1), recordedRow(QStringLiteral("TREG3_width_is_16bit"), QStringLiteral("2"),
                                  QStringLiteral("0"), Group0));
    EXPECT_EQ(row(0)[2], QStringLiteral("TREG3_width_is_8bit"));
    EXPECT_EQ(row(0)[5], QStringLiteral("6"));
    // The same device for TREG1: the popup stands at 0, so it goes to 3 first, which is row 2, and
    // the return to 0 is row 3.
    choose("PopupMenu70", 0 == popup("PopupMenu70").listIndex() ? 3 : 0);
    popup("PopupMenu70").setListIndex(0);
    EXPECT_EQ(row(3),
              recordedRow(QStringLiteral("TREG1_width"), QStringLiteral("0"), QStringLiteral("0"), Group0));

    // An index no item has (from an edited script) records nothing.
    const int line = rig.m().Selected_Line;
    // This valid choice leaves the one row by which Selected_Line moves on.
    popup("PopupMenu71").setListIndex(3);
    const int count = rows();
    popup("PopupMenu71").setListIndex(-1);
    EXPECT_EQ(rows(), count);
    EXPECT_EQ(rig.m().Selected_Line, line + 1);
    // The unknown index also leaves the controls as the 32-bit width had set them.
    EXPECT_TRUE(arrows("UpDownArrows6").enabled());
}

// The decimal field keeps the text exactly as typed, so 007 and 12.9 stay, while the bytes show
// the whole number wrapped to the width: -1 at 8 bits gives FF.
TEST_F(TempRegistersTest, DecimalEntrySpreadsOverTheWidthAndKeepsTheText)
{
    const struct
    {
        const Reg* reg;
        int width;
        const char* typed;
        std::array<const char*, 4> bytes;
    } cases[] = {
        {&Treg0, 3, "305419896", {"12", "34", "56", "78"}},
        {&Treg1, 1, "-1", {"00", "00", "00", "FF"}},
        {&Treg2, 2, "4660", {"00", "00", "12", "34"}},
        {&Treg3, 1, "12.9", {"00", "00", "00", "0C"}},
        {&Treg0, 3, "007", {"00", "00", "00", "07"}},
        {&Treg1, 3, "abc", {"00", "00", "00", "00"}},
        {&Mreg, 3, "4294967295", {"FF", "FF", "FF", "FF"}},
        {&Mreg, 3, "-4294967297", {"FF", "FF", "FF", "FF"}},
        {&Treg2, 3, "-1e300", {"00", "00", "00", "00"}},
    };
    for (const auto& c : cases) {
        const Reg& r = *c.reg;
        SCOPED_TRACE(std::string(r.stem) + " " + c.typed);
        // Fills the register with other values first, so a byte that the entry fails to write
        // would show. This also sets 32 bits, which is why the case's own width comes after it.
        setBytes(r, q({"AA", "BB", "CC", "DD"}));
        if (r.width)
            popup(r.width).setListIndex(c.width);
        EXPECT_FALSE(enter(r.decimal, QString::fromUtf8(c.typed), Tab));
        EXPECT_EQ(decimal(r), QString::fromUtf8(c.typed));
        EXPECT_EQ(bytes(r), q({c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]}));
        // MREG is among the cases and may have no member to compare, hence the test.
        if (r.previous) {
            EXPECT_EQ(rig.m().*r.previous, QString::fromUtf8(c.typed));
        }
    }
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
}

// Without a width there is no limit, so a number beyond 32 bits is accepted, remembered and
// recorded, but there are no bytes to spread it over.
TEST_F(TempRegistersTest, WithoutAWidthAnyTextPassesAndNoByteIsWritten)
{
    recordOn();
    EXPECT_FALSE(enter("TextField201", QStringLiteral("99999999999")));
    EXPECT_EQ(decimal(Treg2), QStringLiteral("99999999999"));
    EXPECT_EQ(bytes(Treg2), q({"00", "00", "00", "00"}));
    EXPECT_EQ(rig.m().Prebious_val_str_Treg2, QStringLiteral("99999999999"));
    EXPECT_EQ(row(0), recordedRow(QStringLiteral("TREG2_decimal_data_set"), QStringLiteral("99999999999"),
                                  QStringLiteral("0"), Group0));
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
}

TEST_F(TempRegistersTest, ARejectedDecimalShowsTheRegisterValueAgainAndChangesNothingElse)
{
    // Whatever the field holds while the message is up, it shows the register's value after it.
    QString shownDuringMessage;
    // Reads the field while the message is up. It must still show the refused 256, which proves
    // that the old value is put back after the message and not before it.
    rig.fakes.dialogs.setOnMessage([&](const QString&) { shownDuringMessage = decimal(Treg0); });

    popup("PopupMenu69").setListIndex(1);
    enter("TextField199", QStringLiteral("10"));
    recordOn();
    const int before = rows();
    // Moves the clock on, so that an entry which wrongly reset the tick mark would be noticed.
    rig.fakes.clock.advance(8);
    const double mark = rig.m().Temp_TICK_Time;
    EXPECT_FALSE(enter("TextField199", QStringLiteral("256")));
    EXPECT_EQ(rig.fakes.dialogs.lastMessage(), registers::HexByteEntry::rejectedMessage());
    EXPECT_EQ(shownDuringMessage, QStringLiteral("256"));
    // The value shown again is built from the bytes, here 0A, which is 10.
    EXPECT_EQ(decimal(Treg0), QStringLiteral("10"));
    EXPECT_EQ(bytes(Treg0), q({"00", "00", "00", "0A"}));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(rig.m().Temp_TICK_Time, mark);
    EXPECT_EQ(rig.m().Prebious_val_str_Treg0, QStringLiteral("10"));

    // A byte entered after the decimal one is what comes back, not the remembered text.
    popup("PopupMenu69").setListIndex(3);
    enter("TextField199", QStringLiteral("5"));
    enter("TextField165", QStringLiteral("07"));
    // One above the 32-bit limit. The byte 07 gives the 7 that comes back, while the remembered
    // text is still the 5 from the last accepted decimal.
    enter("TextField199", QStringLiteral("4294967296"));
    EXPECT_EQ(decimal(Treg0), QStringLiteral("7"));
    EXPECT_EQ(bytes(Treg0), q({"00", "00", "00", "07"}));
    EXPECT_EQ(rig.m().Prebious_val_str_Treg0, QStringLiteral("5"));

    popup("PopupMenu70").setListIndex(3);
    enter("TextField200", QStringLiteral("007"));
    // Over the limit by its fraction alone. The field shows 7 and not the accepted 007, because it
    // is rebuilt from the bytes.
    enter("TextField200", QStringLiteral("4294967295.5"));
    EXPECT_EQ(decimal(Treg1), QStringLiteral("7"));
    EXPECT_EQ(bytes(Treg1), q({"00", "00", "00", "07"}));

    // MREG is held to the 32-bit limit without any width popup being set for it.
    enter("TextField214", QStringLiteral("4294967296")); // MREG, fresh: nothing remembered yet
    EXPECT_EQ(decimal(Mreg), QStringLiteral("0"));
    EXPECT_EQ(bytes(Mreg), q({"00", "00", "00", "00"}));

    popup("PopupMenu71").setListIndex(1);
    enter("TextField201", QStringLiteral("254.7"));
    // 254.7 was accepted as FE, so 254 comes back, while the remembered text keeps its fraction.
    enter("TextField201", QStringLiteral("300"));
    EXPECT_EQ(decimal(Treg2), QStringLiteral("254"));
    EXPECT_EQ(bytes(Treg2), q({"00", "00", "00", "FE"}));
    EXPECT_EQ(rig.m().Prebious_val_str_Treg2, QStringLiteral("254.7"));
}

// The down half of the shift arrows halves and the up half doubles. Each click starts from the
// result of the one before: 5 halves to 2, the fraction being dropped, and 2 doubles to 4.
TEST_F(TempRegistersTest, ArrowsStepCompoundStoreAndRecordEachClick)
{
    popup("PopupMenu72").setListIndex(1);
    enter("TextField202", QStringLiteral("5"));
    recordOn();
    rig.fakes.clock.advance(2);
    arrows("UpDownArrows8").pushDown();
    EXPECT_EQ(decimal(Treg3), QStringLiteral("2"));
    arrows("UpDownArrows8").pushUp();
    EXPECT_EQ(decimal(Treg3), QStringLiteral("4"));
    EXPECT_EQ(bytes(Treg3), q({"00", "00", "00", "04"}));
    // Unlike a byte entry, an arrow click stores its result as the remembered text.
    EXPECT_EQ(rig.m().Prebious_val_str_Treg3, QStringLiteral("4"));
    ASSERT_EQ(rows(), 2);
    // The row carries the value after the step, 2, not the 5 it started from.
    EXPECT_EQ(row(0), recordedRow(QStringLiteral("TREG3_Shift_right_data"), QStringLiteral("2"),
                                  QStringLiteral("2"), Group0));
    EXPECT_EQ(row(1)[2], QStringLiteral("TREG3_Shift_left_data"));

    // A click records even when the value stays; it reads the unconfirmed text.
    field("TextField202").setText(QStringLiteral("0"));
    arrows("UpDownArrows8").pushDown();
    EXPECT_EQ(row(2)[4], QStringLiteral("0"));
    // At 8 bits -3 is held as 253, so one step down gives 252.
    field("TextField202").setText(QStringLiteral("-3"));
    arrows("UpDownArrows9").pushDown();
    EXPECT_EQ(decimal(Treg3), QStringLiteral("252"));
    EXPECT_EQ(row(3)[2], QStringLiteral("TREG3_Decrement_data"));

    // Every register's four halves, with recording off: the tick reference moves on every click.
    rig.m().RECORD_AUTO_PLAY = 0;
    const int count = rows();
    for (const Reg& r : Tregs) {
        SCOPED_TRACE(r.stem);
        popup(r.width).setListIndex(2);
        // Typed after the width is set, since a width change would replace it. At 16 bits 70000
        // steps up to 70001, which wraps to 4465; then follow 4464, 8928 and 4464 again.
        field(r.decimal).setText(QStringLiteral("70000"));
        rig.fakes.clock.advance(3);
        arrows(r.step).pushUp();
        EXPECT_EQ(decimal(r), QStringLiteral("4465"));
        EXPECT_EQ(bytes(r), q({"00", "00", "11", "71"}));
        EXPECT_EQ(rig.m().*r.previous, QStringLiteral("4465"));
        // Arrow clicks move the tick mark even with recording off, whereas a width choice leaves
        // it alone then.
        EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));
        arrows(r.step).pushDown();
        EXPECT_EQ(decimal(r), QStringLiteral("4464"));
        arrows(r.shift).pushUp();
        EXPECT_EQ(decimal(r), QStringLiteral("8928"));
        arrows(r.shift).pushDown();
        EXPECT_EQ(decimal(r), QStringLiteral("4464"));
    }
    EXPECT_EQ(rows(), count);
}

TEST_F(TempRegistersTest, ArrowRowsCarryTheirRegistersCommands)
{
    recordOn();
    int line = 0;
    for (const Reg& r : Tregs) {
        popup(r.width).setListIndex(3);
        // Read after the width choice, which is recorded too and takes a row of its own.
        line = rows();
        arrows(r.shift).pushUp();
        arrows(r.shift).pushDown();
        arrows(r.step).pushUp();
        arrows(r.step).pushDown();
        EXPECT_EQ(row(line)[2], QLatin1String(r.stem) + QLatin1String("_Shift_left_data"));
        EXPECT_EQ(row(line + 1)[2], QLatin1String(r.stem) + QLatin1String("_Shift_right_data"));
        EXPECT_EQ(row(line + 2)[2], QLatin1String(r.stem) + QLatin1String("_Increment_data"));
        EXPECT_EQ(row(line + 3)[2], QLatin1String(r.stem) + QLatin1String("_Decrement_data"));
        // From zero, both shifts keep 0, the step up gives 1 and the step down returns to 0.
        EXPECT_EQ(row(line + 3)[4], QStringLiteral("0"));
    }
}

// Rows are counted through the whole test, so an action added or moved shifts the row numbers
// after it. The ticks in each row run from the previous recorded action, not from the start of
// recording.
TEST_F(TempRegistersTest, RowsCarryAllTwelveCells)
{
    recordOn();
    rig.fakes.clock.advance(1);
    enter("TextField213", QStringLiteral("7"));
    EXPECT_EQ(row(0), recordedRow(QStringLiteral("MREG_bit_7to0_data_set"), QStringLiteral("07"),
                                  QStringLiteral("1"), Group0, QStringLiteral("8")));
    rig.fakes.clock.advance(2);
    // Becomes row 1 and takes up the two ticks, so the decimal entry after it counts 3 and not 5.
    popup("PopupMenu71").setListIndex(2);
    rig.fakes.clock.advance(3);
    enter("TextField201", QStringLiteral("4660"));
    EXPECT_EQ(row(2), recordedRow(QStringLiteral("TREG2_decimal_data_set"), QStringLiteral("4660"),
                                  QStringLiteral("3"), Group0));
    rig.fakes.clock.advance(4);
    enter("TextField214", QStringLiteral("305419896"));
    // MREG's decimal row carries Group2, although its byte row above carries Group0.
    EXPECT_EQ(row(3), recordedRow(QStringLiteral("MREG_decimal_data_set"), QStringLiteral("305419896"),
                                  QStringLiteral("4"), Group2));
    EXPECT_EQ(bytes(Mreg), q({"12", "34", "56", "78"}));
    rig.fakes.clock.advance(5);
    popup("PopupMenu72").setListIndex(2);
    EXPECT_EQ(row(4), recordedRow(QStringLiteral("TREG3_width_is_16bit"), QStringLiteral("2"),
                                  QStringLiteral("5"), Group0));
    // The width and the decimal become rows 5 and 6 with no time passing, so the arrow's row 7
    // gets the full six ticks. 72 doubled is 144.
    popup("PopupMenu70").setListIndex(1);
    enter("TextField200", QStringLiteral("72"));
    rig.fakes.clock.advance(6);
    arrows("UpDownArrows4").pushUp();
    EXPECT_EQ(row(7), recordedRow(QStringLiteral("TREG1_Shift_left_data"), QStringLiteral("144"),
                                  QStringLiteral("6"), Group0));
    rig.fakes.clock.advance(7);
    choose("PopupMenu73", 6);
    EXPECT_EQ(row(8), recordedRow(QStringLiteral("Destination_reg_is_IREG"), QStringLiteral("6"),
                                  QStringLiteral("7"), Group2));
    // Nine rows have been recorded, and the selected line is the zero-based index of the last one.
    EXPECT_EQ(rig.m().Selected_Line, 8);
    EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));
}

TEST_F(TempRegistersTest, DestinationEnablesTheSourceAndRecordsOnlyNamedChoices)
{
    auto& source = popup("PopupMenu74");
    EXPECT_FALSE(source.enabled());
    // Enabling the source popup does not depend on recording; only the row does.
    choose("PopupMenu73", 3); // recording off
    EXPECT_TRUE(source.enabled());
    EXPECT_EQ(rows(), 0);

    recordOn();
    // Item 0 comes last, so the source popup is seen going from enabled to disabled. The
    // neighbouring indexes differ, because choosing the shown item again would run nothing.
    const struct
    {
        int index;
        const char* command;
        const char* val1;
        bool enabled;
    } cases[] = {
        {1, "Destination_reg_is_TREG0", "1", true}, {2, "Destination_reg_is_TREG1", "2", true},
        {3, "Destination_reg_is_TREG2", "3", true}, {4, "Destination_reg_is_TREG3", "4", true},
        {6, "Destination_reg_is_IREG", "6", true},  {0, "Select_destination_TREGx", "0", false},
    };
    for (const auto& c : cases) {
        choose("PopupMenu73", c.index);
        EXPECT_EQ(source.enabled(), c.enabled) << c.index;
        EXPECT_EQ(row(rows() - 1),
                  recordedRow(QLatin1String(c.command), QLatin1String(c.val1), QStringLiteral("0"), Group2))
            << c.index;
    }

    // The dash item, and an index no item has, enable the source but leave no row.
    const int count = rows();
    const int line = rig.m().Selected_Line;
    choose("PopupMenu73", 5);
    EXPECT_TRUE(source.enabled());
    // Item 0 is what disables the source, so an index of -1 leaves it enabled.
    popup("PopupMenu73").setListIndex(-1);
    EXPECT_TRUE(source.enabled());
    EXPECT_EQ(rows(), count);
    EXPECT_EQ(rig.m().Selected_Line, line);
}

TEST_F(TempRegistersTest, CompareModeFollowsTheReadChoiceAndKeepsItsCode)
{
    recordOn();
    popup("PopupMenu12").setListIndex(2); // "Read IREG"
    auto& compare = popup("PopupMenu45");
    EXPECT_TRUE(compare.enabled());
    rig.fakes.clock.advance(5);
    // Item 5 stores its short code in COMP_MODE, while the row carries the longer command text and
    // an empty value.
    choose("PopupMenu45", 5);
    EXPECT_EQ(rig.m().COMP_MODE, QStringLiteral("GTorEQ"));
    EXPECT_EQ(row(rows() - 1), recordedRow(QStringLiteral("Comp_mode_is_IREG_>=_CIREG"), QString(),
                                           QStringLiteral("5"), Group2));

    const int count = rows();
    rig.fakes.clock.advance(2);
    // Switching to write takes the compare popup back to item 0 and disables it. Item 0 has no
    // code of its own, so COMP_MODE keeps the last one chosen.
    popup("PopupMenu12").setListIndex(1); // "Write IREG"
    EXPECT_EQ(compare.listIndex(), 0);
    EXPECT_FALSE(compare.enabled());
    EXPECT_EQ(rig.m().COMP_MODE, QStringLiteral("GTorEQ"));
    ASSERT_EQ(rows(), count + 1); // only the write/read choice's own row
    EXPECT_EQ(row(count)[2], QStringLiteral("IREG_operation_is_WR"));
    // Two ticks passed before the switch, yet the row shows 0: the compare popup's reset ran first
    // and moved the tick mark without adding a row.
    EXPECT_EQ(row(count)[5], QStringLiteral("0")); // counted from the compare popup's run

    // Entry 0 belongs to popup item 1, hence the i - 1 below.
    const char* codes[] = {"XX", "EQ", "GT", "LT", "GTorEQ", "LTorEQ"};
    const char* commands[] = {"Comp_mode_is_XX_(Do'nt_care)", "Comp_mode_is_IREG_=_CIREG",
                              "Comp_mode_is_IREG_>_CIREG",    "Comp_mode_is_IREG_<_CIREG",
                              "Comp_mode_is_IREG_>=_CIREG",   "Comp_mode_is_IREG_<=_CIREG"};
    for (int i = 1; i <= 6; ++i) {
        // The popup is disabled at this point, but an index set by program still runs its handler.
        compare.setListIndex(i);
        EXPECT_EQ(rig.m().COMP_MODE, QLatin1String(codes[i - 1]));
        EXPECT_EQ(row(rows() - 1)[2], QLatin1String(commands[i - 1]));
    }
    rig.m().RECORD_AUTO_PLAY = 0;
    rig.fakes.clock.advance(3);
    // An index without an item keeps the last code, LTorEQ, yet still moves the tick mark, even
    // with recording off.
    compare.setListIndex(-1);
    EXPECT_EQ(rig.m().COMP_MODE, QStringLiteral("LTorEQ"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));
}

TEST_F(TempRegistersTest, CheckAllRecordsItselfThenEveryBox)
{
    recordOn();
    rig.fakes.clock.advance(4);
    // The button adds its own row and then ticks the boxes one after another, each adding a row of
    // its own, which makes 1 + 32 = 33.
    rig.get<kit::PushButton>("PushButton45").push();
    ASSERT_EQ(rows(), 33);
    EXPECT_EQ(row(0), recordedRow(QStringLiteral("Check_IREG_all"), QString(), QStringLiteral("4"), Group0));
    for (int r = 0; r < 32; ++r)
        EXPECT_EQ(row(r + 1), recordedRow(QStringLiteral("IREG_%1_access_on")
                                              .arg(QString::number(r, 16).toUpper(), 2, QLatin1Char('0')),
                                          QString(), QStringLiteral("0"), Group2))
            << r;
    EXPECT_EQ(rig.get<kit::Label>("Label50").text(), QStringLiteral("32"));
    EXPECT_EQ(rig.m().Selected_Line, 32);
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 32);
    // The value field of the last row: 9 + 31 is 40.
    EXPECT_TRUE(field("TextField40").enabled());
}

TEST_F(TempRegistersTest, CheckAllCountsRowsAlreadyTickedOnce)
{
    // Two boxes are ticked beforehand. The button must add 30 and not 32 to the count, or it would
    // end at 34.
    rig.get<kit::CheckBox>("CheckBox18").setValue(true); // row 0x03
    rig.get<kit::CheckBox>("CheckBox31").setValue(true); // row 0x10
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 2);
    rig.get<kit::PushButton>("PushButton45").push();
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 32);
    EXPECT_EQ(rig.get<kit::Label>("Label50").text(), QStringLiteral("32"));
    EXPECT_EQ(rows(), 0);
    // With the boxes already ticked a second push changes nothing, and the count stays at 32.
    rig.get<kit::PushButton>("PushButton45").push();
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 32);
}
