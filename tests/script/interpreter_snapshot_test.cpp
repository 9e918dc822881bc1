// The register snapshot's readings and the register context record's layout.
#include "InterpreterFakes.h"
#include "script/interpreter/InterpreterContextRecord.h"
#include "script/interpreter/RegisterSnapshot.h"

#include <gtest/gtest.h>

namespace {

using script::interpreter::InterpreterContextRecord;
using script::interpreter::RegisterSnapshot;

QString s(const char* text) { return QString::fromUtf8(text); }

// Reading takes the leading digits after any blanks and stops at the first other character, so
// "12.9" is 12 and "5abc" is 5. Too large a number gives the highest 32-bit value instead of
// wrapping, and a minus sign gives 0.
TEST(InterpreterSnapshot, DecimalTextsReadAsUnsigned32BitValues)
{
    const struct
    {
        const char* text;
        quint32 value;
    } cases[] = {
        {"4294967295", 4294967295u}, {"2147483648", 2147483648u}, {"007", 7}, {"abc", 0}, {"", 0},
        {"12.9", 12},                {"-5", 0},                   {"99999999999", 4294967295u},
        {"5abc", 5},                 {" 42", 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegisterSnapshot::unsignedValue(s(c.text)), c.value) << c.text;
}

// One reading of the internal register panel: the count text, the ticked rows and the number
// expected from them.
struct IregCase
{
    // Kept as text because that is how the reading takes it; "abc" is one of the cases.
    const char* count;
    std::vector<std::pair<int, const char*>> checked; // row, value field text
    quint32 value;
};

// The count decides where the bytes go. With "2", the lowest ticked row is shifted up by 8 bits
// and the next one added: 0x12 and 0xAB give 0x12AB, or 4779. Counts of 1, 2 and 4 give a number,
// while 0, 3, 5 and "abc" give 0 whatever is ticked. With "1" and two ticked rows only the lower
// one is read.
TEST(InterpreterSnapshot, SelectedInternalRegistersReadAsOneNumberLowestRowFirst)
{
    const IregCase cases[] = {
        {"4", {{0, "FF"}, {1, "FF"}, {2, "FF"}, {3, "FF"}}, 4294967295u},
        {"4", {{1, "12"}, {4, "34"}, {9, "56"}, {31, "78"}}, 0x12345678u},
        {"2", {{2, "12"}, {5, "AB"}}, 4779},
        {"2", {{5, "AB"}, {2, "12"}}, 4779}, // rows, not the order they were ticked
        {"3", {{2, "12"}, {5, "AB"}}, 0},
        {"0", {{2, "12"}}, 0},
        {"abc", {{2, "12"}}, 0},
        {"1", {{7, "5a"}, {9, "FF"}}, 0x5A},
        {"5", {{0, "01"}, {1, "01"}, {2, "01"}, {3, "01"}, {4, "01"}}, 0},
        {"2", {{3, "7F"}}, 0x7F00},  // a count above the checked rows: the missing pass adds nothing
        {"2", {{3, ""}, {4, "G1"}}, 0}, // no hex digits add 0
        {"1", {{3, "1G"}}, 1},          // the leading hex digits
    };
    for (const IregCase& c : cases) {
        // The braces set every row to unticked; the cases then tick their own.
        std::array<bool, 32> checked{};
        std::array<QString, 32> texts;
        for (const auto& [row, text] : c.checked) {
            // Not range checked, so a case's rows have to lie between 0 and 31.
            checked[std::size_t(row)] = true;
            texts[std::size_t(row)] = s(text);
        }
        EXPECT_EQ(RegisterSnapshot::selectedIreg(s(c.count), checked, texts), c.value) << "count " << c.count;
    }
}

TEST(InterpreterSnapshot, OperandsNameTheirValues)
{
    RegisterSnapshot snap;
    // TREG0 to TREG3 come first and MREG last. Every number is different, so an operand that reads
    // the wrong place shows up.
    snap.value = {1, 2, 3, 4, 5};
    snap.ireg = 6;
    snap.failCount = 7;
    using script::interpreter::Operand;
    EXPECT_EQ(snap.operand(Operand::Treg0), 1u);
    EXPECT_EQ(snap.operand(Operand::Treg3), 4u);
    EXPECT_EQ(snap.operand(Operand::Mreg), 5u);
    EXPECT_EQ(snap.operand(Operand::Ireg), 6u);
    EXPECT_EQ(snap.operand(Operand::FailCount), 7u);
    EXPECT_EQ(snap.operand(Operand::Zero), 0u);
}

// Writes a record and reads it back, then looks at single cells, because a layout shifted alike in
// both directions would pass the round trip.
TEST(InterpreterRecord, ACapturedRecordReadsBackAsItWasSaved)
{
    auto labels = testsupport::labelTable();
    script::interpreter::RegisterContext saved;
    saved.width = {3, 2, 1, 0};
    // Four widths but five values, MREG having no width. The last value is the highest that fits
    // in 32 bits.
    saved.value = {305419896, 4660, 255, 0, 4294967295u};
    for (int n = 0; n < 32; ++n) {
        // The two patterns differ, so ticks and map ticks that changed places would be noticed.
        // Every third row gives 11 ticks, which matches the count below.
        saved.map.selected[std::size_t(n)] = n % 3 == 0;
        saved.map.mapped[std::size_t(n)] = n % 5 == 0;
        saved.map.address[std::size_t(n)] = QString::number(0x40 + n, 16).toUpper();
    }
    // An empty address has to come back empty and not as the row's own number; its cell is column
    // 138.
    saved.map.address[31] = QString();
    saved.count = s("11");
    EXPECT_FALSE(InterpreterContextRecord::captured(labels, 11));
    InterpreterContextRecord::write(labels, 11, saved);
    EXPECT_TRUE(InterpreterContextRecord::captured(labels, 11));

    const script::interpreter::RegisterContext back = InterpreterContextRecord::read(labels, 11);
    EXPECT_EQ(back.width, saved.width);
    EXPECT_EQ(back.value, saved.value);
    EXPECT_EQ(back.map.selected, saved.map.selected);
    EXPECT_EQ(back.map.mapped, saved.map.mapped);
    EXPECT_EQ(back.map.address, saved.map.address);
    EXPECT_EQ(back.count, s("11"));
    // Columns 40-74 and 140 on are no part of the record.
    for (int col : {0, 1, 2, 40, 74, 140, 199})
        EXPECT_EQ(labels.cell(11, col), QString()) << col;
    // Column 39 is the tick of row 31, which is off because 31 is not a multiple of 3; column 75
    // is the map tick of row 0.
    EXPECT_EQ(labels.cell(11, 39), s("0"));
    EXPECT_EQ(labels.cell(11, 75), s("1"));
    EXPECT_EQ(labels.cell(11, 138), QString());
}

// The comparison is exact: "01" and a "1" with a blank on either side count as off.
TEST(InterpreterRecord, BoxCellsOtherThanOneLeaveTheBoxUnchecked)
{
    auto labels = testsupport::labelTable();
    labels.setCell(3, 7, s("32,5"));
    const char* texts[] = {"1", "0", "", "01", " 1", "1 "};
    // Ticks start at column 8, so texts[n] belongs to row n.
    for (int n = 0; n < 6; ++n)
        labels.setCell(3, 8 + n, s(texts[n]));
    const auto back = InterpreterContextRecord::read(labels, 3);
    EXPECT_TRUE(back.map.selected[0]);
    for (int n = 1; n < 6; ++n)
        EXPECT_FALSE(back.map.selected[std::size_t(n)]) << texts[n];
}

// The label number and its row are written without any save, so they must not count as one. The
// MREG cell in column 7 is what marks a saved record, even when the value in it is 0.
TEST(InterpreterRecord, OnlyACaptureMarksARowAsHoldingARecord)
{
    auto labels = testsupport::labelTable();
    labels.setCell(5, 0, s("5"));
    labels.setCell(5, 2, s("17"));
    EXPECT_FALSE(InterpreterContextRecord::captured(labels, 5));
    labels.setCell(5, 7, s("32,0"));
    EXPECT_TRUE(InterpreterContextRecord::captured(labels, 5));
}

// The width is the number before the comma, or the whole cell when there is none. Anything outside
// 0 to 3 and anything that is not a number gives 0, so the result can be used as a popup index
// without a further check.
TEST(InterpreterRecord, WidthDigits)
{
    const struct
    {
        const char* cell;
        int width;
    } cases[] = {{"3,5", 3}, {"0,5", 0}, {"2,", 2}, {"", 0}, {"x,5", 0}, {"7,1", 0}, {"-1,5", 0}, {"1", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(InterpreterContextRecord::widthDigit(s(c.cell)), c.width) << c.cell;
}

} // namespace
