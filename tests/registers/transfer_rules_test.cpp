/*
 * Pins down the pure rules behind register transfers, with no panel or board involved. An index
 * pair picks the kind of transfer, a width decides how many ticked rows and which bytes take part,
 * and texts then go out to the ticked rows and come back in the same order. The row tests share
 * one helper whose untouched rows stay recognisable by their text.
 */
#include "registers/TransferRules.h"

#include <gtest/gtest.h>

using registers::TransferRow;
using registers::TransferRules;
using T = TransferRules::Transfer;

TEST(TransferRules, DispatchFollowsTheDestinationThenTheSource)
{
    // Rows: destination 0-6; columns: source 0-6.
    const T N = T::None, C = T::Copy, R = T::ToRows, F = T::FromRows;
    // The table is not symmetric: source 0 still copies into destinations 1-4, but gives nothing
    // to destination 6. Rows to rows, dispatch(6, 6), is None as well.
    const T matrix[7][7] = {
        {N, N, N, N, N, N, N}, //
        {C, C, C, C, C, C, F}, //
        {C, C, C, C, C, C, F}, //
        {C, C, C, C, C, C, F}, //
        {C, C, C, C, C, C, F}, //
        {N, N, N, N, N, N, N}, //
        {N, R, R, R, R, R, N}, //
    };
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 7; ++s)
            EXPECT_EQ(TransferRules::dispatch(d, s), matrix[d][s]) << d << "," << s;
    // Indexes no item has.
    EXPECT_EQ(TransferRules::dispatch(1, -1), T::None);
    // Each of these calls pairs one valid index with one out of range, so checking only the other
    // index would not pass.
    EXPECT_EQ(TransferRules::dispatch(6, 7), T::None);
    EXPECT_EQ(TransferRules::dispatch(-1, 1), T::None);
    EXPECT_EQ(TransferRules::dispatch(7, 6), T::None);
}

TEST(TransferRules, WidthMatchesOneTwoOrFourRows)
{
    for (int w = 0; w <= 4; ++w)
        for (int n = 0; n <= 32; ++n) {
            // Width 3 stands for four rows, not three, so n == 3 matches no width, and width 0
            // matches no count.
            const bool good = (w == 1 && n == 1) || (w == 2 && n == 2) || (w == 3 && n == 4);
            EXPECT_EQ(TransferRules::widthMatches(w, n), good) << w << "," << n;
        }
    // Byte 3 is the lowest one, so narrower widths keep the tail of the list, in ascending order.
    EXPECT_EQ(TransferRules::bytesWithin(1), QList<int>({3}));
    EXPECT_EQ(TransferRules::bytesWithin(2), QList<int>({2, 3}));
    EXPECT_EQ(TransferRules::bytesWithin(3), QList<int>({0, 1, 2, 3}));
    EXPECT_TRUE(TransferRules::bytesWithin(0).isEmpty());
}

namespace {

std::array<TransferRow, TransferRules::Rows> rowsTicked(std::initializer_list<int> ticked)
{
    std::array<TransferRow, TransferRules::Rows> rows;
    // Each row's text is its own index as two upper-case hex digits, row 30 giving "1E", so a row
    // written by mistake shows up.
    for (int i = 0; i < TransferRules::Rows; ++i)
        rows[std::size_t(i)].text = QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
    for (int i : ticked)
        rows[std::size_t(i)].ticked = true;
    return rows;
}

} // namespace

TEST(TransferRules, PlaceFillsTickedRowsLowestFirstAndGatherReadsThemBack)
{
    auto rows = rowsTicked({0x03, 0x07, 0x10, 0x1E});
    EXPECT_EQ(TransferRules::tickedCount(rows), 4);
    const QStringList bytes = {QStringLiteral("12"), QStringLiteral("34"), QStringLiteral("5"), QString()};
    const auto placed = TransferRules::place(rows, bytes);
    for (int i = 0; i < TransferRules::Rows; ++i) {
        // Copied back because gather reads the texts from the rows; the ticks stay as they were.
        rows[std::size_t(i)].text = placed[std::size_t(i)];
        if (i != 0x03 && i != 0x07 && i != 0x10 && i != 0x1E) {
            EXPECT_EQ(placed[std::size_t(i)], QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper());
        }
    }
    EXPECT_EQ(placed[0x03], QStringLiteral("12"));
    EXPECT_EQ(placed[0x1E], QString()); // verbatim, an empty text too
    // The lone "5" comes back unpadded, and the empty text still takes its place in the list.
    EXPECT_EQ(TransferRules::gather(rows, 4), bytes);

    // Fewer texts than ticked rows: the rows past them keep theirs; fewer rows than asked: no repeats.
    const auto two = TransferRules::place(rowsTicked({0x01, 0x02, 0x03}), {QStringLiteral("AA")});
    EXPECT_EQ(two[0x01], QStringLiteral("AA"));
    EXPECT_EQ(two[0x02], QStringLiteral("02"));
    EXPECT_EQ(TransferRules::gather(rowsTicked({0x05}), 2), QStringList{QStringLiteral("05")});
    EXPECT_TRUE(TransferRules::gather(rowsTicked({}), 1).isEmpty());
}

TEST(TransferRules, EverySourceButTheDashIsRecorded)
{
    const struct
    {
        int index;
        const char* command;
    } cases[] = {{0, "Select_source_TREGx"}, {1, "Source_reg_is_TREG0"}, {2, "Source_reg_is_TREG1"},
                 {3, "Source_reg_is_TREG2"}, {4, "Source_reg_is_TREG3"}, {6, "Source_reg_is_IREG"}};
    for (const auto& c : cases) {
        const auto* s = TransferRules::source(c.index);
        // Stops the test before a null record is dereferenced below.
        ASSERT_NE(s, nullptr) << c.index;
        EXPECT_STREQ(s->command, c.command);
        EXPECT_EQ(QLatin1String(s->val1), QString::number(c.index));
    }
    // Index 5 has no record, although dispatch treats it as a copy source for destinations 1-4.
    EXPECT_EQ(TransferRules::source(5), nullptr);
    EXPECT_EQ(TransferRules::source(-1), nullptr);
}
