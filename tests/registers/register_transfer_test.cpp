/*
 * Drives the two transfer popups and checks what a transfer leaves in the registers, the 32 row
 * fields, the messages and the recorded script. The destination is picked first in PopupMenu73;
 * picking a source in PopupMenu74 then runs the transfer. Afterwards the source popup goes back to
 * item 0, which runs the handler again with no source and refits the destination register to its
 * width. Items 1 to 4 are Tregs[0] to Tregs[3], item 5 is a dash and item 6 stands for the ticked
 * rows.
 */
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/TextField.h"
#include "registers/RegisterTransfer.h"
#include "support/AppRig.h"
#include "support/RecordedRows.h"
#include "support/RegisterTabNames.h"

#include <gtest/gtest.h>

namespace {

const QString Return = QString(QChar(13));
const QString Group2 = QStringLiteral("REG_panel_and_Push_2");
const QString Mismatch = QString::fromUtf8(
    "代入されるレジスタのデータ幅と代入するレジスタのデータ幅が合致していません。再度確認して下さい。");

// Zero-based, while the transfer popups count registers from 1: Tregs[2] is popup item 3.
const auto& Tregs = testsupport::tempRegisterNames();

// Row n's select box is CheckBox(15+n), its value field TextField(9+n).
QString box(int n)
{
    // Row 0x1A is 26, so its box is CheckBox41 and its value field TextField35.
    return QStringLiteral("CheckBox%1").arg(15 + n);
}
QString value(int n)
{
    return QStringLiteral("TextField%1").arg(9 + n);
}

class RegisterTransferTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::TextField& field(const QString& name) { return rig.form().get<kit::TextField>(name); }
    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    QStringList row(int r) { return script().rowCells(r).mid(0, 12); }
    QString decimal(int r) { return field(Tregs[r].decimal).text(); }
    QStringList bytes(int r)
    {
        QStringList out;
        for (const char* b : Tregs[r].bytes)
            out << field(b).text();
        return out;
    }
    QStringList rowTexts()
    {
        QStringList out;
        for (int n = 0; n < 32; ++n)
            out << field(value(n)).text();
        return out;
    }
    QStringList messages() { return rig.fakes.dialogs.messages(); }

    // The width goes first, because a width change recomputes the decimal field from the bytes and
    // would replace a text typed before it. Width index 1 is 8 bits, 2 is 16, 3 is 32 and 0 is no
    // width.
    void set(int r, int width, const QString& text)
    {
        popup(Tregs[r].width).setListIndex(width);
        field(Tregs[r].decimal).setText(text);
        field(Tregs[r].decimal).typeKey(Return);
    }
    void setBytes(int r, const QStringList& texts)
    {
        for (int b = 0; b < 4; ++b)
            field(Tregs[r].bytes[std::size_t(b)]).setText(texts[b]);
    }
    // Boxes already ticked stay ticked, so a test that reuses the form has to clear them itself.
    void tick(std::initializer_list<int> rows)
    {
        for (int n : rows)
            rig.form().get<kit::CheckBox>(box(n)).setValue(true);
    }
    void choose(const char* name, int index) { testsupport::choose(rig, name, index); }
    // d and s are popup items, not Tregs indexes. The destination must be in place first, because
    // the source choice runs the transfer at once.
    void transfer(int d, int s)
    {
        choose("PopupMenu73", d);
        choose("PopupMenu74", s);
    }
    void recordOn() { testsupport::recordOn(rig); }

    testsupport::AppRig rig;
};

QStringList q(std::initializer_list<const char*> items)
{
    return testsupport::texts(items);
}

} // namespace

// A copy between registers is not refused for differing widths; the destination keeps the low bits
// that fit.
TEST_F(RegisterTransferTest, CopyFitsTheValueToTheDestinationsWidth)
{
    set(2, 2, QStringLiteral("300"));
    set(0, 1, QStringLiteral("5"));
    // 300 is 0x12C; 8 bits keep 0x2C, which is 44. The source register still holds 300.
    transfer(1, 3);
    EXPECT_EQ(bytes(0), q({"00", "00", "00", "2C"}));
    EXPECT_EQ(decimal(0), QStringLiteral("44"));
    EXPECT_EQ(bytes(2), q({"00", "00", "01", "2C"}));
    EXPECT_EQ(decimal(2), QStringLiteral("300"));
    EXPECT_EQ(popup("PopupMenu74").listIndex(), 0);
    // A copy leaves the last accepted text alone.
    EXPECT_EQ(rig.m().Prebious_val_str_Treg0, QStringLiteral("5"));

    set(3, 3, QStringLiteral("70000"));
    set(1, 2, QStringLiteral("1"));
    // 70000 is 0x11170; 16 bits keep 0x1170, which is 4464.
    transfer(2, 4);
    EXPECT_EQ(bytes(1), q({"00", "00", "11", "70"}));
    EXPECT_EQ(decimal(1), QStringLiteral("4464"));

    set(3, 3, QStringLiteral("4294967295"));
    set(2, 3, QStringLiteral("0"));
    transfer(3, 4);
    EXPECT_EQ(bytes(2), q({"FF", "FF", "FF", "FF"}));
    EXPECT_EQ(decimal(2), QStringLiteral("4294967295"));

    set(3, 3, QStringLiteral("65537"));
    transfer(2, 4);
    EXPECT_EQ(bytes(1), q({"00", "00", "00", "01"}));
    EXPECT_EQ(decimal(1), QStringLiteral("1"));

    // Without a width the destination holds zero, and the copy must not bring in the source's
    // 65537.
    popup(Tregs[0].width).setListIndex(0);
    transfer(1, 4);
    EXPECT_EQ(decimal(0), QStringLiteral("0"));
    EXPECT_EQ(bytes(0), q({"00", "00", "00", "00"}));
    EXPECT_TRUE(messages().isEmpty());
}

// A copy reads the text shown in the decimal field, confirmed or not. With no source register, the
// destination's own shown value is cut to its width and written back to both views.
TEST_F(RegisterTransferTest, CopyFromItselfOrFromNoRegisterRefitsTheDestination)
{
    set(0, 1, QStringLiteral("5"));
    field(Tregs[0].decimal).setText(QStringLiteral("300")); // typed, never confirmed
    transfer(1, 1);
    EXPECT_EQ(decimal(0), QStringLiteral("44"));
    EXPECT_EQ(bytes(0), q({"00", "00", "00", "2C"}));

    set(1, 2, QStringLiteral("5"));
    field(Tregs[1].decimal).setText(QStringLiteral("70000"));
    transfer(2, 5);
    EXPECT_EQ(bytes(1), q({"00", "00", "11", "70"}));
    EXPECT_EQ(decimal(1), QStringLiteral("4464"));

    field(Tregs[1].decimal).setText(QStringLiteral("65537"));
    registers::RegisterTransfer::run(rig.context(), registers::TransferRules::Transfer::Copy, 2, 0);
    EXPECT_EQ(decimal(1), QStringLiteral("1"));

    // No register as destination: nothing changes, not even an unconfirmed text.
    set(2, 3, QStringLiteral("7"));
    field(Tregs[1].decimal).setText(QStringLiteral("65537"));
    transfer(5, 3);
    EXPECT_EQ(decimal(1), QStringLiteral("65537"));
    choose("PopupMenu73", 0);
    popup("PopupMenu74").setListIndex(3);
    EXPECT_EQ(decimal(1), QStringLiteral("65537"));
    EXPECT_EQ(popup("PopupMenu74").listIndex(), 0);
    EXPECT_TRUE(messages().isEmpty());
}

// The 16-bit value 22136 is 0x5678, two bytes for two ticked rows. The high byte goes to the lower
// row number, so 0x03 gets 56 and 0x1A gets 78.
TEST_F(RegisterTransferTest, RegisterIntoRowsFillsTheTickedRowsMostSignificantFirst)
{
    set(1, 2, QStringLiteral("22136"));
    tick({0x03, 0x1A});
    // Taken before the transfer and patched in two places, so the comparison also proves that the
    // unticked rows kept their texts.
    QStringList want = rowTexts();
    transfer(6, 2);
    want[0x03] = QStringLiteral("56");
    want[0x1A] = QStringLiteral("78");
    EXPECT_EQ(rowTexts(), want);
    EXPECT_EQ(field("TextField12").text(), QStringLiteral("56"));
    EXPECT_EQ(field("TextField35").text(), QStringLiteral("78"));
    EXPECT_TRUE(messages().isEmpty()); // nor from the reset's second run
}

// Bytes are gathered in rising row order, the first ticked row giving bits 31 to 24: 12, 34, 56
// and 78 make 0x12345678, which is 305419896.
TEST_F(RegisterTransferTest, RowsIntoRegisterThenTheValueFollows)
{
    tick({0x00, 0x05, 0x10, 0x1F});
    field(value(0x00)).setText(QStringLiteral("12"));
    field(value(0x05)).setText(QStringLiteral("34"));
    field(value(0x10)).setText(QStringLiteral("56"));
    field(value(0x1F)).setText(QStringLiteral("78"));
    set(0, 3, QStringLiteral("0"));
    transfer(1, 6);
    EXPECT_EQ(bytes(0), q({"12", "34", "56", "78"}));
    EXPECT_EQ(decimal(0), QStringLiteral("305419896"));
}

TEST_F(RegisterTransferTest, RowsIntoANarrowRegisterAndTheResetRefitsIt)
{
    tick({0x03, 0x1A});
    field(value(0x03)).setText(QStringLiteral("12"));
    field(value(0x1A)).setText(QStringLiteral("AB"));
    set(2, 2, QStringLiteral("0"));
    // Bytes above the width written by hand: the load keeps them, the reset's second run clears them.
    field(Tregs[2].bytes[0]).setText(QStringLiteral("12"));
    field(Tregs[2].bytes[1]).setText(QStringLiteral("34"));
    // Two rows fit 16 bits and load 12 and AB into the low bytes, giving 0x123412AB for a moment.
    // The second run cuts that to 0x12AB, which is 4779.
    transfer(3, 6);
    EXPECT_EQ(bytes(2), q({"00", "00", "12", "AB"}));
    EXPECT_EQ(decimal(2), QStringLiteral("4779"));
    EXPECT_EQ(rig.m().Prebious_val_str_Treg2, QStringLiteral("0"));
}

// The number of ticked rows has to equal the register's width in bytes: one for 8 bits, two for
// 16, four for 32. The cases here break that rule or name no register.
TEST_F(RegisterTransferTest, AWidthThatDoesNotFitIsRefusedOnceAndChangesNothing)
{
    struct Case
    {
        const char* name;
        int d, s;
        int reg, width; // the register whose width counts
        std::initializer_list<int> rows;
    };
    // In the dash case register 0 is 8 bits wide and one row is ticked, a pairing that would fit,
    // so the refusal comes from the source item alone.
    const Case cases[] = {
        {"16 bits, 4 rows", 6, 3, 2, 2, {0, 1, 2, 3}},
        {"32 bits, 2 rows", 6, 3, 2, 3, {0, 1}},
        {"no width", 6, 1, 0, 0, {0}},
        {"no rows", 6, 4, 3, 1, {}},
        {"3 rows", 6, 4, 3, 3, {4, 5, 6}},
        {"dash as source", 6, 5, 0, 1, {0}},
        {"into 8 bits from 4 rows", 2, 6, 1, 1, {0, 1, 2, 3}},
        {"into 32 bits from 3 rows", 4, 6, 3, 3, {7, 8, 9}},
        {"into no width", 1, 6, 0, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int r = 0; r < 4; ++r)
            set(r, 3, QStringLiteral("305419896"));
        popup(Tregs[c.reg].width).setListIndex(c.width);
        for (int n = 0; n < 32; ++n)
            rig.form().get<kit::CheckBox>(box(n)).setValue(false);
        tick(c.rows);
        for (int n = 0; n < 32; ++n)
            field(value(n)).setText(QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')));
        QList<QStringList> regs;
        QStringList decimals;
        for (int r = 0; r < 4; ++r) {
            regs << bytes(r);
            decimals << decimal(r);
        }
        const QStringList texts = rowTexts();
        const int shown = int(messages().size());
        transfer(c.d, c.s);
        // Messages pile up over the cases, so the growth is tested. Exactly one more means that
        // the second run stays silent.
        ASSERT_EQ(int(messages().size()), shown + 1);
        EXPECT_EQ(messages().last(), Mismatch);
        EXPECT_EQ(rowTexts(), texts);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(bytes(r), regs[r]) << r;
            EXPECT_EQ(decimal(r), decimals[r]) << r;
        }
    }
}

// The transfer must count the ticked boxes themselves; the label is given false numbers to prove
// it.
TEST_F(RegisterTransferTest, TheTickedBoxesCountNotTheCountLabel)
{
    set(1, 2, QStringLiteral("22136"));
    set(0, 3, QStringLiteral("305419896"));
    tick({0x03, 0x1A});
    auto& count = rig.get<kit::Label>("Label50");
    count.setText(QStringLiteral("4"));
    transfer(6, 2); // 16 bits, two boxes: through
    EXPECT_EQ(field(value(0x03)).text(), QStringLiteral("56"));
    EXPECT_TRUE(messages().isEmpty());
    count.setText(QStringLiteral("4"));
    transfer(6, 1); // 32 bits, two boxes: refused
    EXPECT_EQ(messages(), QStringList{Mismatch});
    EXPECT_EQ(field(value(0x03)).text(), QStringLiteral("56"));

    rig.form().get<kit::CheckBox>(box(0x1A)).setValue(false);
    count.setText(QStringLiteral("2"));
    transfer(2, 6); // one box into 16 bits: refused
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(decimal(1), QStringLiteral("22136"));
}

TEST_F(RegisterTransferTest, EveryChoiceRecordsItselfThenTheReset)
{
    recordOn();
    rig.fakes.clock.advance(4);
    choose("PopupMenu73", 2);
    rig.fakes.clock.advance(5);
    choose("PopupMenu74", 1);
    ASSERT_EQ(script().listCount(), 3);
    // The tick cell holds the time since the previous recorded action: 4 for the destination, 5
    // for the source and 0 for the reset, which follows at once.
    EXPECT_EQ(row(0), testsupport::recordedRow(QStringLiteral("Destination_reg_is_TREG1"),
                                               QStringLiteral("2"), QStringLiteral("4"), Group2));
    EXPECT_EQ(row(1), testsupport::recordedRow(QStringLiteral("Source_reg_is_TREG0"), QStringLiteral("1"),
                                               QStringLiteral("5"), Group2));
    EXPECT_EQ(row(2), testsupport::recordedRow(QStringLiteral("Select_source_TREGx"), QStringLiteral("0"),
                                               QStringLiteral("0"), Group2));
    EXPECT_EQ(rig.m().Selected_Line, 2);
    EXPECT_EQ(script().listIndex(), 2);
}

TEST_F(RegisterTransferTest, RowsGoAfterTheSelectedLineAndARefusalRecordsToo)
{
    for (int i = 0; i < 10; ++i)
        script().addRow(
            testsupport::recordedRow(QStringLiteral("Row%1").arg(i), QString(), QStringLiteral("0"), Group2));
    choose("PopupMenu73", 6);
    recordOn();
    rig.m().Selected_Line = 3;
    choose("PopupMenu74", 1); // TREG0 has no width: refused
    EXPECT_EQ(messages(), QStringList{Mismatch});
    ASSERT_EQ(script().listCount(), 12);
    EXPECT_EQ(row(4)[2], QStringLiteral("Source_reg_is_TREG0"));
    EXPECT_EQ(row(5)[2], QStringLiteral("Select_source_TREGx"));
    EXPECT_EQ(row(6)[2], QStringLiteral("Row4"));
    EXPECT_EQ(rig.m().Selected_Line, 5);

    // The dash item leaves no row of its own, only the reset's; the message still comes.
    choose("PopupMenu74", 5);
    EXPECT_EQ(messages().size(), 2);
    ASSERT_EQ(script().listCount(), 13);
    EXPECT_EQ(row(6), testsupport::recordedRow(QStringLiteral("Select_source_TREGx"), QStringLiteral("0"),
                                               QStringLiteral("0"), Group2));

    // With rows as both source and destination, two rows are recorded but no message is added.
    choose("PopupMenu74", 6);
    ASSERT_EQ(script().listCount(), 15);
    EXPECT_EQ(row(7)[2], QStringLiteral("Source_reg_is_IREG"));
    EXPECT_EQ(row(7)[4], QStringLiteral("6"));
    EXPECT_EQ(messages().size(), 2);
}

TEST_F(RegisterTransferTest, RecordingOffLeavesTheListAndTheTickMark)
{
    set(2, 2, QStringLiteral("300"));
    set(0, 1, QStringLiteral("5"));
    // An arbitrary mark: with recording off a transfer must leave it alone, although the clock
    // moves on by 40.
    rig.m().Temp_TICK_Time = 17;
    rig.fakes.clock.advance(40);
    transfer(1, 3);
    EXPECT_EQ(decimal(0), QStringLiteral("44"));
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 17.0);
    EXPECT_EQ(rig.m().Selected_Line, 0);
}

// Setting the index by program runs the same transfer as a user's choice, which is what playing a
// recorded script relies on. 70000 cut to 16 bits is 4464.
TEST_F(RegisterTransferTest, APlayedSourceRowCopiesIntoTheShownDestination)
{
    set(3, 3, QStringLiteral("70000"));
    set(1, 2, QStringLiteral("0"));
    choose("PopupMenu73", 2);
    popup("PopupMenu74").setListIndex(4); // as a replay of "Source_reg_is_TREG3" sets it
    EXPECT_EQ(decimal(1), QStringLiteral("4464"));
    popup("PopupMenu74").setListIndex(0); // "Select_source_TREGx": already there, nothing runs
    EXPECT_EQ(decimal(1), QStringLiteral("4464"));
}
