/*
 * Checks the register operation table both as a list and as arithmetic. Its rows have to line up
 * one by one with the popup's items, since a row's position is also the index that find() takes.
 * compute() then turns four register values and a mask into the new register value. No window is
 * opened, and the tests need no particular order.
 */
#include "registers/OperationTable.h"
#include "ui/main_window/DesignTables.h"

#include <gtest/gtest.h>

using registers::Operation;
using registers::OperationTable;
using Kind = Operation::Kind;

TEST(OperationTable, CaptionsAreThePopupItemsIndexByIndex)
{
    const auto& items = ui::design::operationMenuItems();
    const auto& ops = OperationTable::operations();
    // ASSERT ends the test on a wrong size; EXPECT would go on, and the loop could then index past
    // the end of a shorter items list.
    ASSERT_EQ(ops.size(), std::size_t(99));
    ASSERT_EQ(items.size(), ops.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].index, int(i));
        EXPECT_EQ(ops[i].caption, QString::fromStdString(items[i])) << i;
    }
}

TEST(OperationTable, HeaderAndSeparatorsOperateOnNothing)
{
    const std::vector<int> separators = {7, 14, 21, 28, 41, 54, 67, 80, 93};
    int operating = 0;
    for (const Operation& op : OperationTable::operations()) {
        const bool separator = std::find(separators.begin(), separators.end(), op.index) != separators.end();
        EXPECT_EQ(op.kind == Kind::Separator, separator) << op.index;
        if (op.operates()) {
            ++operating;
            EXPECT_FALSE(op.command.isEmpty()) << op.index;
        } else {
            EXPECT_TRUE(op.command.isEmpty()) << op.index;
            // The result is empty, not 0, so a row that does nothing can't be mistaken for one
            // that computed zero.
            EXPECT_FALSE(OperationTable::compute(op, {1, 2, 3, 4}, 5)) << op.index;
        }
    }
    // 99 rows less the header at 0 and the nine separators leaves 89.
    EXPECT_EQ(operating, 89);
    EXPECT_EQ(OperationTable::find(0)->kind, Kind::Header);
    EXPECT_EQ(OperationTable::find(-1), nullptr);
    EXPECT_EQ(OperationTable::find(99), nullptr);
}

TEST(OperationTable, CommandsAsScriptsSpellThem)
{
    const struct
    {
        int index;
        const char* command;
    } cases[] = {
        {1, "TREG0_=_TREG0_+_TREG1"},
        {4, "TREG0_=_TREG1_+_TREG2"},
        {43, "TREG1_=_TREG0_-_TREG2"},
        {45, "TREG1_=_TREG1_-_TREG0"},
        {81, "TREG0_=_TREG0_and_MaskREG"},
        {85, "TREG1_=_TREG1_or_MaskREG"},
        {92, "TREG3_=_TREG3_xor_MaskREG"},
        {96, "TREG2_=_0"},
        {98, "MREG_=_0"},
        {27, "TREG3_=_TREG1_+_TREG2"},
        {79, "TREG3_=_TREG3_-_TREG2"},
        {94, "TREG0_=_0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OperationTable::find(c.index)->command, QLatin1String(c.command)) << c.index;
}

TEST(OperationTable, ComputeWrapsAt32Bits)
{
    const auto run = [](int index, std::array<quint32, 4> v, quint32 mask = 0) {
        // Both results are dereferenced directly, so index has to name a row that operates.
        return *OperationTable::compute(*OperationTable::find(index), v, mask);
    };
    EXPECT_EQ(run(1, {4294967295u, 1, 0, 0}), 0u);            // TREG0 = TREG0 + TREG1
    EXPECT_EQ(run(11, {4294967295u, 0, 2, 0}), 1u);           // TREG1 = TREG0 + TREG2
    // 5 - 7 is -2, which wraps to 4294967296 - 2.
    EXPECT_EQ(run(29, {5, 7, 0, 0}), 4294967294u);            // TREG0 = TREG0 - TREG1
    EXPECT_EQ(run(32, {3, 10, 0, 0}), 7u);                    // TREG0 = TREG1 - TREG0
    EXPECT_EQ(run(72, {0, 4294967295u, 4294967295u, 0}), 0u); // TREG3 = TREG1 - TREG2
    EXPECT_EQ(run(84, {0, 4294967295u, 0, 0}, 2147483647u), 2147483647u);
    EXPECT_EQ(run(88, {0, 0, 0, 0}, 4294967295u), 4294967295u);
    // Flipping all 32 bits of 2147483647 leaves just the top bit set, 2147483648.
    EXPECT_EQ(run(92, {0, 0, 0, 2147483647u}, 4294967295u), 2147483648u);
    EXPECT_EQ(run(98, {1, 2, 3, 4}, 5), 0u);
}
