// The interpreter's core on memory tables: one row handed over, as the executor hands it.
#include "InterpreterFakes.h"
#include "script/interpreter/InterpreterContextRecord.h"
#include "script/interpreter/InterpreterTexts.h"
#include "script/interpreter/ScriptCommandTable.h"
#include "script/play/PlayTexts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using testsupport::CoreRig;

// Runs the interpreter's core on one script row at a time over fake tables and checks the row it
// hands back together with what it left behind. A test fills the script rows of a CoreRig, links
// labels to rows where jumps matter, sets the register and fail-count snapshot, and then calls run
// with a row index. The result is the next row to play: the same row means the script does not
// move on, and a value equal to the row count means the list has ended. Snapshot values are inputs
// and the panel fields record outputs, so a test that chains rows carries the fail count over by
// hand. Case tables build a fresh rig per case, which keeps cells, flags and counters from leaking
// between them.
QString s(const char* text) { return QString::fromUtf8(text); }

// ---- Fail tests between registers ----------------------------------------------------------

struct FailCase
{
    const char* command;
    // TREG0 to TREG3 in index order. The snapshot has a fifth slot, MREG, which these cases do not
    // set.
    quint32 treg[4];
    quint32 ireg;
    // True when the relation in the name holds, because the name states when to fail: with 5 and 5
    // the "=" row fails and the "<>" row passes.
    bool fails;
};

// The large operands expose a signed comparison. 2147483648 would be negative as a signed 32-bit
// number, so 2147483648 > 1 would wrongly pass, and 0 <= 4294967295 would turn into 0 <= -1.
const FailCase FailCases[] = {
    // Equal operands: the relations that admit equality fail.
    {"If_TREG0_<>_TREG1_then_Fail", {5, 5, 0, 0}, 0, false},
    {"If_TREG0_=_TREG1_then_Fail", {5, 5, 0, 0}, 0, true},
    {"If_TREG0_>_TREG1_then_Fail", {5, 5, 0, 0}, 0, false},
    {"If_TREG0_>=_TREG1_then_Fail", {5, 5, 0, 0}, 0, true},
    {"If_TREG0_<_TREG1_then_Fail", {5, 5, 0, 0}, 0, false},
    {"If_TREG0_<=_TREG1_then_Fail", {5, 5, 0, 0}, 0, true},
    // Unsigned over the whole 32-bit range.
    {"If_TREG2_>_TREG3_then_Fail", {0, 0, 2147483648u, 1}, 0, true},
    {"If_TREG2_<_TREG3_then_Fail", {0, 0, 2147483648u, 1}, 0, false},
    {"If_TREG0_>_TREG1_then_Fail", {4294967295u, 2147483648u, 0, 0}, 0, true},
    {"If_TREG0_=_TREG1_then_Fail", {4294967295u, 2147483648u, 0, 0}, 0, false},
    // No internal register selected: IREG is 0.
    {"If_TREG1_>_IREG_then_Fail", {0, 1, 0, 0}, 0, true},
    {"If_TREG1_>_IREG_then_Fail", {0, 0, 0, 0}, 0, false},
    {"If_TREG3_<=_IREG_then_Fail", {0, 0, 0, 0}, 0, true},
    {"If_TREG3_<=_IREG_then_Fail", {0, 0, 0, 1}, 0, false},
    {"If_TREG3_<=_IREG_then_Fail", {0, 0, 0, 0}, 4294967295u, true},
    {"If_TREG2_<>_IREG_then_Fail", {0, 0, 4779, 0}, 4779, false},
    {"If_TREG2_<>_IREG_then_Fail", {0, 0, 4780, 0}, 4779, true},
};

TEST(InterpreterFailTests, TheRelationInTheNameIsTheFailingCondition)
{
    for (const FailCase& c : FailCases) {
        CoreRig rig;
        const int row = rig.rows.add(s(c.command));
        rig.rows.add(s("End_of_script"));
        for (int r = 0; r < 4; ++r)
            rig.panels.snap.value[std::size_t(r)] = c.treg[r];
        rig.panels.snap.ireg = c.ireg;
        // Starting at 3 separates three outcomes: a failing row shows 4, a passing row shows 3
        // again, and a row that shows no count at all would leave the recorder at its initial
        // marker.
        rig.panels.snap.failCount = 3;

        rig.run(row);
        SCOPED_TRACE(c.command);
        EXPECT_EQ(rig.rows.cell(row, script::record::Result), c.fails ? s("FAIL") : s("PASS"));
        EXPECT_EQ(rig.panels.failShown, c.fails ? 4u : 3u);
        EXPECT_EQ(rig.panels.red, c.fails);
    }
}

// Every one of the sixty against an oracle read from the name itself, on values that tell every
// operand apart.
TEST(InterpreterFailTests, EveryTestComparesTheOperandsItsNameGives)
{
    // TREG2, TREG3 and IREG share 25 so that relations admitting equality meet equal operands,
    // while 10 and 40 lie on either side. If_TREG0_<_IREG compares 10 < 25 and must fail the row;
    // If_TREG2_<>_TREG3 compares 25 with 25 and must pass it.
    const std::map<QString, quint32> values = {
        {s("TREG0"), 10}, {s("TREG1"), 40}, {s("TREG2"), 25}, {s("TREG3"), 25}, {s("IREG"), 25}};
    // The lookup further down uses at(), which throws on an unknown relation, so a new operator in
    // a command name breaks the test instead of being judged by an empty function.
    const std::map<QString, std::function<bool(quint32, quint32)>> relations = {
        {s("<>"), [](quint32 a, quint32 b) { return a != b; }}, {s("="), [](quint32 a, quint32 b) { return a == b; }},
        {s(">"), [](quint32 a, quint32 b) { return a > b; }},   {s(">="), [](quint32 a, quint32 b) { return a >= b; }},
        {s("<"), [](quint32 a, quint32 b) { return a < b; }},   {s("<="), [](quint32 a, quint32 b) { return a <= b; }},
    };
    // Group 1 is the left register, group 2 the relation, group 3 the right operand. The
    // underscore after the relation forces the whole operator into group 2, so ">=" cannot be
    // taken for ">". IREG is accepted on the right side alone.
    const QRegularExpression pattern(s("^If_(TREG\\d)_([<>=]+)_(TREG\\d|IREG)_then_Fail$"));
    int tested = 0;
    for (const auto& command : script::interpreter::ScriptCommandTable::commands()) {
        if (command.kind != script::interpreter::CommandKind::FailTest)
            continue;
        const auto match = pattern.match(command.name);
        // This has to be an assertion that ends the test: without a match the captured texts are
        // empty and the at() lookups would throw.
        ASSERT_TRUE(match.hasMatch()) << command.name.toStdString();
        const bool expected =
            relations.at(match.captured(2))(values.at(match.captured(1)), values.at(match.captured(3)));

        CoreRig rig;
        rig.rows.add(command.name);
        rig.rows.add(s("End_of_script"));
        // The fifth value, 7 for MREG, equals none of the operands a name can give, so a core that
        // reads the wrong slot tends to show up as a wrong verdict.
        rig.panels.snap.value = {10, 40, 25, 25, 7};
        rig.panels.snap.ireg = 25;
        rig.run(0);
        EXPECT_EQ(rig.rows.cell(0, script::record::Result), expected ? s("FAIL") : s("PASS")) << command.name.toStdString();
        ++tested;
    }
    // Guards the loop itself. If the table were empty or the kind filter matched nothing, no
    // expectation inside the loop would run and the test would pass without having compared
    // anything.
    EXPECT_EQ(tested, 60);
}

// One combination of the two play settings that decide whether a verdict reaches the Result cell.
struct GateCase
{
    int record;
    int mode;
    bool open;
};

TEST(InterpreterFailTests, TheVerdictIsWrittenOnlyWhileTheGateIsOpen)
{
    // With record at 0 the gate is open for modes 0 to 3 and closed for 4, 5, 6 and -1. With
    // record at 1 it is open for modes 4 and 5 as well, so neither setting decides alone.
    const GateCase cases[] = {
        {0, 0, true}, {0, 1, true}, {0, 2, true}, {0, 3, true},  {0, 4, false},
        {0, 5, false}, {0, 6, false}, {1, 5, true}, {1, 4, true}, {0, -1, false},
    };
    for (const GateCase& g : cases) {
        CoreRig rig;
        rig.m.RECORD_AUTO_PLAY = g.record;
        rig.m.Auto_Play_Mode = g.mode;
        rig.rows.add(s("If_TREG0_=_TREG1_then_Fail"));
        // A preset text tells a cell that was left alone from one that was written, which an empty
        // cell could not show.
        rig.rows.setCell(0, script::record::Result, s("old"));
        rig.rows.add(s("End_of_script"));
        rig.run(0);
        SCOPED_TRACE(testing::Message() << "record " << g.record << " mode " << g.mode);
        EXPECT_EQ(rig.rows.cell(0, script::record::Result), g.open ? s("FAIL") : s("old"));
        // The count and the colours change whatever the gate says.
        EXPECT_EQ(rig.panels.failShown, 1u);
        EXPECT_TRUE(rig.panels.red);
    }
}

TEST(InterpreterFailTests, FailuresAccumulateAndAPassChangesNothing)
{
    // The registers keep the rig's equal starting values, so rows 0 and 2 fail and row 1 passes.
    CoreRig rig;
    rig.rows.add(s("If_TREG0_=_TREG1_then_Fail"));
    rig.rows.add(s("If_TREG0_<>_TREG1_then_Fail"));
    rig.rows.add(s("If_TREG0_=_TREG1_then_Fail"));
    rig.rows.add(s("End_of_script"));
    // Each row starts from what the last one showed, as Label64 carries it.
    for (int row : {0, 1, 2}) {
        // 0xDEADBEEF is what failShown holds before a run has shown a count, so the first row
        // starts from 0. The count then goes 0 to 1, stays 1 over the passing row, and ends at 2.
        rig.panels.snap.failCount = rig.panels.failShown == 0xDEADBEEF ? 0 : rig.panels.failShown;
        EXPECT_EQ(rig.run(row), row + 1);
    }
    EXPECT_EQ(rig.panels.failShown, 2u);
    EXPECT_TRUE(rig.panels.red);
    EXPECT_EQ(rig.rows.cell(1, script::record::Result), s("PASS"));
}

TEST(InterpreterFailTests, TheCountStopsAtItsLargestValue)
{
    CoreRig rig;
    rig.rows.add(s("If_TREG0_=_TREG1_then_Fail"));
    // This is the largest quint32. One more failure would wrap the count to 0 and make a failed
    // script look as if it had no failures, so the count has to stay where it is.
    rig.panels.snap.failCount = 4294967295u;
    rig.run(0);
    EXPECT_EQ(rig.panels.failShown, 4294967295u);
}

TEST(InterpreterFailTests, TheContinuationMovesOnOnlyWhileAPlayRuns)
{
    CoreRig playing;
    playing.rows.add(s("If_TREG0_<>_TREG1_then_Fail"));
    playing.rows.add(s("End_of_script"));
    // Cleared first, so the 1 read back below must have been written during the run.
    playing.m.EXECUTION_ENABLE = 0;
    EXPECT_EQ(playing.run(0), 1);
    EXPECT_EQ(playing.m.EXECUTION_ENABLE, 1);
    EXPECT_EQ(playing.panels.executorEnabled, 2); // the continuation and the closing step

    CoreRig idle;
    // With SET_PON at 0 the test is still evaluated, but the same row comes back and the executor
    // is not enabled again.
    idle.m.SET_PON = 0;
    idle.m.EXECUTION_ENABLE = 0;
    idle.rows.add(s("If_TREG0_<>_TREG1_then_Fail"));
    idle.rows.add(s("End_of_script"));
    EXPECT_EQ(idle.run(0), 0);
    EXPECT_EQ(idle.m.EXECUTION_ENABLE, 0);
    EXPECT_EQ(idle.panels.executorEnabled, 0);

    // On the last row the row moves one past the end, where the executor ends the pass.
    CoreRig last;
    last.rows.add(s("Start_of_script"), s("0"));
    last.rows.add(s("If_TREG0_=_TREG1_then_Fail"));
    EXPECT_EQ(last.run(1), 2);
}

TEST(InterpreterFailTests, ClearFailCountZeroesTheCountWithoutAVerdict)
{
    // The clearing happens with or without a play; SET_PON decides just whether the row moves on,
    // to 1 or back to 0.
    for (int pon : {1, 0}) {
        CoreRig rig;
        rig.m.SET_PON = pon;
        rig.rows.add(s("CLR_Fail_count"));
        rig.rows.add(s("End_of_script"));
        rig.panels.snap.failCount = 5;
        // Set beforehand so that the run has to take the red colour away, not merely refrain from
        // setting it.
        rig.panels.red = true;
        EXPECT_EQ(rig.run(0), pon == 1 ? 1 : 0);
        EXPECT_EQ(rig.panels.failShown, 0u);
        EXPECT_TRUE(rig.panels.cleared);
        EXPECT_FALSE(rig.panels.red);
        EXPECT_EQ(rig.rows.cell(0, script::record::Result), QString());
    }
}

// ---- Tests against the previous row's Val1 -------------------------------------------------

struct PreviousCase
{
    const char* command;
    quint32 treg;
    // Kept as text because it goes straight into the Val1 cell of the row above, and how that text
    // is read as a number is part of what the cases check.
    const char* previous;
    // True when the fail count must rise by one. These tests show their outcome through the count
    // alone.
    bool counts;
};

// Each group rules out a shortcut. Rounding 5.5 down to 5 would make TREG1 equal to it; reading -1
// as unsigned would put it above 0; cutting 4294967296 to 32 bits would give 0, and 4294967295 < 0
// would no longer count. "1F" reads as 1 because reading stops at the first character that is no
// decimal digit.
const PreviousCase PreviousCases[] = {
    {"If_TREG0_=_previous_Val1_then_Fail", 5, "5", true},
    {"If_TREG0_>=_previous_Val1_then_Fail", 5, "5", true},
    {"If_TREG0_<=_previous_Val1_then_Fail", 5, "5", true},
    {"If_TREG0_<>_previous_Val1_then_Fail", 5, "5", false},
    {"If_TREG0_>_previous_Val1_then_Fail", 5, "5", false},
    {"If_TREG0_<_previous_Val1_then_Fail", 5, "5", false},
    // Fractions are compared as they are.
    {"If_TREG1_<_previous_Val1_then_Fail", 5, "5.5", true},
    {"If_TREG1_<=_previous_Val1_then_Fail", 5, "5.5", true},
    {"If_TREG1_<>_previous_Val1_then_Fail", 5, "5.5", true},
    {"If_TREG1_=_previous_Val1_then_Fail", 5, "5.5", false},
    // A negative previous value lies below every register.
    {"If_TREG2_>_previous_Val1_then_Fail", 0, "-1", true},
    // The whole unsigned range compares exactly.
    {"If_TREG3_=_previous_Val1_then_Fail", 4294967295u, "4294967295", true},
    {"If_TREG3_<>_previous_Val1_then_Fail", 4294967295u, "4294967295", false},
    {"If_TREG3_<_previous_Val1_then_Fail", 1, "5", true},
    {"If_TREG0_>_previous_Val1_then_Fail", 7, "3", true},
    // A hex byte as a byte destination holds it is read as decimal: "FF" is 0, "1F" is 1.
    {"If_TREG0_=_previous_Val1_then_Fail", 0, "FF", true},
    {"If_TREG0_=_previous_Val1_then_Fail", 255, "FF", false},
    {"If_TREG2_=_previous_Val1_then_Fail", 1, "1F", true},
    // Beyond 32 bits is compared unchanged.
    {"If_TREG1_<_previous_Val1_then_Fail", 4294967295u, "4294967296", true},
};

TEST(InterpreterPreviousValueTests, TheRegisterIsComparedWithTheValOfTheRowAbove)
{
    for (const PreviousCase& c : PreviousCases) {
        CoreRig rig;
        rig.rows.add(s("Next_Val1_=_TREG0"), QString(), s(c.previous));
        // The tested row's own Val1 is a decoy. In the first case 5 = 6 is false, so reading this
        // cell instead of the one above would miss the expected count.
        const int row = rig.rows.add(s(c.command), QString(), s("6"));
        rig.rows.add(s("End_of_script"));
        rig.rows.setCell(row, script::record::Result, s("earlier"));
        // The register to fill comes from the command's left operand in the command table, so the
        // case needs to name it just once, in the command text.
        const int reg = script::interpreter::ScriptCommand::registerIndex(script::interpreter::ScriptCommandTable::find(s(c.command))->left);
        rig.panels.snap.value[std::size_t(reg)] = c.treg;
        rig.panels.snap.failCount = 2;

        SCOPED_TRACE(testing::Message() << c.command << " " << c.treg << " vs " << c.previous);
        EXPECT_EQ(rig.run(row), row + 1);
        EXPECT_EQ(rig.panels.failShown, c.counts ? 3u : 2u);
        // No verdict and no colour: the count alone tells.
        EXPECT_EQ(rig.rows.cell(row, script::record::Result), s("earlier"));
        EXPECT_FALSE(rig.panels.red);
    }
}

TEST(InterpreterPreviousValueTests, TheFirstRowHasNothingAboveItToCompare)
{
    CoreRig rig;
    rig.rows.add(s("If_TREG0_<>_previous_Val1_then_Fail"), QString(), s("6"));
    rig.rows.add(s("End_of_script"));
    // 99 differs from 0 and from the row's own 6, so a comparison against either would raise the
    // count. The 0 expected below shows that no comparison takes place.
    rig.panels.snap.value[0] = 99;
    EXPECT_EQ(rig.run(0), 1);
    EXPECT_EQ(rig.panels.failShown, 0u);
}

TEST(InterpreterPreviousValueTests, TheRowAdvancesWithoutAPlayAndLeavesTheGateAlone)
{
    CoreRig rig;
    // Unlike the tests between registers, these rows move on even with SET_PON at 0, and they
    // leave EXECUTION_ENABLE at 0.
    rig.m.SET_PON = 0;
    rig.m.EXECUTION_ENABLE = 0;
    rig.rows.add(s("CLR_Fail_count"), QString(), s("5"));
    rig.rows.add(s("If_TREG0_<_previous_Val1_then_Fail"), QString(), s("6"));
    rig.rows.add(s("End_of_script"));
    // The second test reads the code the inserter wrote into the first test row's Val1.
    rig.rows.add(s("If_TREG0_=_previous_Val1_then_Fail"), QString(), s("7"));
    rig.rows.add(s("If_TREG0_=_previous_Val1_then_Fail"), QString(), s("7"));
    // 3 is below the 5 in row 0, so the count rises to 1. Row 4 is then tested with 7 against the
    // 7 in row 3.
    rig.panels.snap.value[0] = 3;
    EXPECT_EQ(rig.run(1), 2);
    EXPECT_EQ(rig.panels.failShown, 1u);
    EXPECT_EQ(rig.m.EXECUTION_ENABLE, 0);
    EXPECT_EQ(rig.panels.executorEnabled, 0);
    // The count goes back to 0 so that the 1 expected after the second run stands for that run's
    // own failure and is not left over from the first.
    rig.panels.snap.failCount = 0;
    rig.panels.snap.value[0] = 7;
    rig.run(4);
    EXPECT_EQ(rig.panels.failShown, 1u);
}

TEST(InterpreterPreviousValueTests, RowsNoChainNamesOnlyMoveOn)
{
    // A known command without an action of its own here, an empty cell and an unknown name are
    // treated alike: the row advances even without a play, the count is shown unchanged and no
    // message appears.
    for (const char* command : {"Inherit_REG_values", "", "Some_future_command"}) {
        CoreRig rig;
        rig.m.SET_PON = 0;
        rig.rows.add(s("Start_of_script"), s("0"));
        rig.rows.add(s(command), QString(), s("105"));
        rig.panels.snap.failCount = 7;
        EXPECT_EQ(rig.run(1), 2) << command;
        EXPECT_EQ(rig.panels.failShown, 7u);
        EXPECT_FALSE(rig.panels.inheritEnabled);
        EXPECT_TRUE(rig.panels.messages.isEmpty());
    }
}

// ---- Blocks, loops and jumps ---------------------------------------------------------------

// Rows 0-9, the block heads and their closing rows at the rows the tests name.
CoreRig blockRig(const char* head, int headRow, int headLabel, const char* closing, int closingRow)
{
    // Labels come in pairs, an even one for the head and the next odd one for the closing row.
    // With head row 3, label 10 and closing row 7, the closing row carries label 11, and the label
    // table leads from 10 to row 3 and from 11 to row 7. Callers must keep both rows within 0 to
    // 9.
    CoreRig rig;
    for (int r = 0; r < 10; ++r)
        rig.rows.add(s("Inherit_REG_values"));
    rig.rows.setCell(headRow, script::record::Command, s(head));
    rig.rows.setCell(headRow, script::record::LabelNo, QString::number(headLabel));
    rig.rows.setCell(closingRow, script::record::Command, s(closing));
    rig.rows.setCell(closingRow, script::record::LabelNo, QString::number(headLabel + 1));
    // Both directions are entered because a head looks up its closing row and an End_While looks
    // up its head.
    rig.label(headLabel, headRow);
    rig.label(headLabel + 1, closingRow);
    return rig;
}

struct FlowCase
{
    const char* command;
    quint32 failCount;
    // The row run must return. With the closing row at 7, a skipped While gives 8, past End_While,
    // since landing on End_While would lead back to the head. A skipped If gives 7, and End_If
    // then steps on by itself.
    int next;
};

TEST(InterpreterBlocks, HeadsChooseTheBodyOrTheRowsAfterTheirClosingRow)
{
    const FlowCase cases[] = {
        {"While_(Fail_count_=_0)", 0, 4},
        {"While_(Fail_count_=_0)", 2, 8},
        {"If_True_then_Execute_Below", 0, 4},
        {"If_True_then_Execute_Below", 1, 7}, // the End_If row itself
        {"If_False_then_Execute_Below", 1, 4},
        {"If_False_then_Execute_Below", 0, 7},
    };
    for (const FlowCase& f : cases) {
        // The closing command has to suit the head, so it is chosen by the head's first word.
        const bool loop = QString::fromUtf8(f.command).startsWith(s("While"));
        CoreRig rig = blockRig(f.command, 3, 10, loop ? "End_While" : "End_If", 7);
        rig.panels.snap.failCount = f.failCount;
        EXPECT_EQ(rig.run(3), f.next) << f.command << " fail count " << f.failCount;
        // A flow row leaves the executor's gate as it was and writes no verdict.
        EXPECT_EQ(rig.m.EXECUTION_ENABLE, 1);
        EXPECT_EQ(rig.rows.cell(3, script::record::Result), QString());
        EXPECT_EQ(rig.panels.failShown, f.failCount);
    }
}

TEST(InterpreterBlocks, ClosingRowsLeadBackOrOn)
{
    CoreRig loop = blockRig("While_(Fail_count_=_0)", 3, 10, "End_While", 7);
    EXPECT_EQ(loop.run(7), 3); // the While row itself, not the row after it

    CoreRig block = blockRig("If_True_then_Execute_Below", 3, 10, "End_If", 7);
    EXPECT_EQ(block.run(7), 8);

    CoreRig jump = blockRig("Go_to_Label_line", 2, 4, "Go_to_label", 9);
    EXPECT_EQ(jump.run(2), 9);
    // The target of a jump is an ordinary step when played: row 9 leads to 10, which is the end of
    // this ten-row list.
    EXPECT_EQ(jump.run(9), 10);

    // After reordering the closing row may stand above its head: a backward jump.
    CoreRig back = blockRig("Go_to_Label_line", 6, 4, "Go_to_label", 1);
    EXPECT_EQ(back.run(6), 1);
    EXPECT_EQ(back.run(1), 2);
}

TEST(InterpreterBlocks, WhileConditionsCompareWholeValues)
{
    struct Case
    {
        const char* command;
        // TREG0 to TREG3 followed by MREG, in the layout of the snapshot, so the array can be
        // assigned as a whole.
        std::array<quint32, 5> regs;
        quint32 failCount;
        bool loops;
    };
    // 4294967295 and 2147483647 differ in the top bit alone, so a comparison that dropped it would
    // call them equal and end the loop too soon. The MREG cases at 5 and 6 fix the boundary: a
    // count of 5 is not below 5 but is below 6.
    const Case cases[] = {
        {"While_(Fail_count_<_MREG)", {0, 0, 0, 0, 5}, 5, false},
        {"While_(Fail_count_<_MREG)", {0, 0, 0, 0, 6}, 5, true},
        {"While_(Fail_count_<_MREG)", {0, 0, 0, 0, 4294967295u}, 2147483648u, true},
        {"While_(Fail_count_<>_MREG)", {0, 0, 0, 0, 3}, 3, false},
        {"While_(Fail_count_<>_MREG)", {0, 0, 0, 0, 3}, 2, true},
        {"While_(TREG0_<>_TREG1)", {255, 255, 0, 0, 0}, 0, false}, // widths play no part
        {"While_(TREG0_<>_MREG)", {1, 0, 0, 0, 2}, 0, true},
        {"While_(TREG3_<>_TREG2)", {0, 0, 9, 9, 0}, 0, false},
        {"While_(TREG2_<>_TREG0)", {4294967295u, 0, 2147483647u, 0, 0}, 0, true},
        {"While_(TREG1_<>_TREG3)", {0, 12, 0, 12, 0}, 0, false},
    };
    for (const Case& c : cases) {
        CoreRig rig = blockRig(c.command, 3, 10, "End_While", 7);
        rig.panels.snap.value = c.regs;
        rig.panels.snap.failCount = c.failCount;
        // The body starts at row 4; when the condition is false, play resumes at row 8, after the
        // End_While in row 7.
        EXPECT_EQ(rig.run(3), c.loops ? 4 : 8) << c.command;
    }
}

TEST(InterpreterBlocks, StepOnRowsAndHeadsOnTheLastRowEndTheList)
{
    for (const char* command : {"Go_to_label", "End_If", "Break"}) {
        CoreRig rig;
        rig.rows.add(s("Start_of_script"), s("0"));
        rig.rows.add(s(command), s("3"));
        // Label 3 belongs to the pair opened by label 2, which is placed at row 0. The rows must
        // still step on to 2, so a result of 0 would mean that they had jumped back to their
        // opening row as End_While does.
        rig.label(2, 0);
        EXPECT_EQ(rig.run(1), 2) << command;
    }
    CoreRig rig;
    rig.rows.add(s("End_While"), s("11"));
    rig.rows.add(s("While_(Fail_count_=_0)"), s("10"));
    // The closing row stands above the head here. With a fail count of 0 the loop condition holds,
    // so the body row 2 is returned although it lies past the end, and the closing row is not
    // used.
    rig.label(11, 0);
    EXPECT_EQ(rig.run(1), 2);
}

TEST(InterpreterBlocks, EmptyLabelsAndLabelTableCellsCountAsZero)
{
    // An empty label is label 0, an opening label: label table row 1 gives the closing row.
    CoreRig rig;
    for (int r = 0; r < 6; ++r)
        rig.rows.add(s("Inherit_REG_values"));
    rig.rows.setCell(2, script::record::Command, s("While_(Fail_count_=_0)"));
    // With a fail count of 1 the While is skipped: label 1 is at row 4, so play goes on at row 5.
    rig.label(1, 4);
    rig.panels.snap.failCount = 1;
    EXPECT_EQ(rig.run(2), 5);

    // A closing label never relabelled reads as row 0: play goes on at row 1.
    CoreRig unlabelled = blockRig("While_(Fail_count_=_0)", 3, 10, "End_While", 7);
    // Blanks the one cell that says where label 11 stands. It then counts as row 0, and skipping
    // past the closing row gives 0 + 1 = 1.
    unlabelled.labels.setCell(11, script::interpreter::InterpreterCore::LabelRowColumn, QString());
    unlabelled.panels.snap.failCount = 1;
    EXPECT_EQ(unlabelled.run(3), 1);
}

TEST(InterpreterBlocks, NestedBlocksFindTheirOwnPairs)
{
    // 0 Start, 1 While(TREG0<>TREG1) L2, 2 If_True L4, 3 test, 4 End_If L5, 5 End_While L3, 6 End.
    CoreRig rig;
    rig.rows.add(s("Start_of_script"), s("0"));
    rig.rows.add(s("While_(TREG0_<>_TREG1)"), s("2"));
    rig.rows.add(s("If_True_then_Execute_Below"), s("4"));
    rig.rows.add(s("If_TREG0_=_TREG1_then_Fail"));
    rig.rows.add(s("End_If"), s("5"));
    rig.rows.add(s("End_While"), s("3"));
    rig.rows.add(s("End_of_script"), s("1"));
    // Indexed by label, holding the row: label 2 is the While at row 1 and label 3 its End_While
    // at row 5, while labels 4 and 5 enclose the inner block at rows 2 and 4.
    const int rowsOfLabels[] = {0, 6, 1, 5, 2, 4};
    for (int l = 0; l < 6; ++l)
        rig.label(l, rowsOfLabels[l]);

    rig.panels.snap.value = {1, 2, 0, 0, 0};
    EXPECT_EQ(rig.run(1), 2);
    // Each run reads the snapshot afresh, so changing it between runs stands for what earlier rows
    // did. A fail count of 1 makes the inner If skip while the outer loop, which looks at the
    // registers, is unaffected.
    rig.panels.snap.failCount = 1;
    EXPECT_EQ(rig.run(2), 4); // the If skips to its End_If
    EXPECT_EQ(rig.run(4), 5);
    EXPECT_EQ(rig.run(5), 1); // back to the While
    rig.panels.snap.value = {2, 2, 0, 0, 0};
    EXPECT_EQ(rig.run(1), 6); // the loop ends after its End_While
}

// ---- Label numbers outside the label table and broken pairs --------------------------------

struct StopCase
{
    const char* command;
    // Text as it stands in the label cell, so that a number too large for a 32-bit integer can be
    // given too.
    const char* label;
};

TEST(InterpreterLabels, ALabelOutsideTheTableStopsThePlayWithTheUnrecognisedScriptMessage)
{
    // Valid labels run from 0 to 16383. The cases go past both ends and cover commands that do not
    // jump, because those rows look up their label's partner as well.
    const StopCase cases[] = {
        {"While_(Fail_count_=_0)", "16384"},
        {"End_While", "-1"},
        {"Go_to_Label_line", "99999999999"},
        {"If_True_then_Execute_Below", "-2"},
        {"Start_of_script", "16383"},  // its record would go to row 16,384
        {"End_of_script", "20001"},
        {"Inherit_REG_values", "16384"}, // the pair is looked up for every row that gets that far
        {"Next_Val1_=_TREG0", "-7"},
        {"If_TREG0_<>_previous_Val1_then_Fail", "16385"},
    };
    for (const StopCase& c : cases) {
        CoreRig rig;
        rig.rows.add(s("Start_of_script"), s("0"));
        rig.rows.add(s("Inherit_REG_values"));
        const int row = rig.rows.add(s(c.command), s(c.label));
        rig.rows.add(s("End_of_script"), s("1"));
        // Mode 3 differs from the 5 expected below, so the stop must have set it.
        rig.m.Auto_Play_Mode = 3;
        SCOPED_TRACE(testing::Message() << c.command << " label " << c.label);

        // The row does not move, and play is switched off through SET_PON, the mode and the
        // executor's gate together.
        EXPECT_EQ(rig.run(row), row);
        EXPECT_EQ(rig.m.SET_PON, 0);
        EXPECT_EQ(rig.m.Auto_Play_Mode, 5);
        EXPECT_EQ(rig.m.EXECUTION_ENABLE, 0);
        EXPECT_EQ(rig.panels.messages, QStringList{script::play::PlayTexts::unrecognisedGroupMessage(s(c.command), row)});
        EXPECT_EQ(rig.labels.writesOutside, 0);
        // Both counters must be 0: a bad label on Start_of_script or End_of_script must stop the
        // play before the panels are reset or restored.
        EXPECT_EQ(rig.panels.resets + rig.panels.restores, 0);
        EXPECT_EQ(rig.panels.failShown, 0xDEADBEEF); // no closing step
    }
}

TEST(InterpreterLabels, TheEdgesOfTheTableAreLabels)
{
    CoreRig rig;
    for (int r = 0; r < 10; ++r)
        rig.rows.add(s("Inherit_REG_values"));
    rig.rows.setCell(7, script::record::Command, s("End_While"));
    // Label 16383 is odd, so its partner is 16382 and not 16384. A lookup that simply added one
    // would leave the table here.
    rig.rows.setCell(7, script::record::LabelNo, s("16383"));
    rig.label(16382, 3);
    EXPECT_EQ(rig.run(7), 3);
    rig.rows.setCell(2, script::record::Command, s("While_(Fail_count_=_0)"));
    rig.rows.setCell(2, script::record::LabelNo, s("16382"));
    rig.label(16383, 7);
    // A fail count of 1 makes the While skip, which forces the lookup of its closing label 16383,
    // at row 7, and gives row 8.
    rig.panels.snap.failCount = 1;
    EXPECT_EQ(rig.run(2), 8);
    EXPECT_TRUE(rig.panels.messages.isEmpty());
}

TEST(InterpreterLabels, AJumpOntoItsOwnRowStopsThePlay)
{
    // A head with an odd label is its own closing row; a closing row with an even label its own
    // opening row. Played, each would run itself for ever.
    struct Case
    {
        const char* command;
        const char* label;
        // Chosen so that the row really jumps: the If_True head skips with a count of 1 and the
        // If_False head with 0. The other two jump whatever the count.
        quint32 failCount;
    };
    const Case cases[] = {
        {"Go_to_Label_line", "5", 0},
        {"End_While", "4", 0},
        {"If_True_then_Execute_Below", "5", 1},
        {"If_False_then_Execute_Below", "5", 0},
    };
    for (const Case& c : cases) {
        CoreRig rig;
        for (int r = 0; r < 5; ++r)
            rig.rows.add(s("Inherit_REG_values"));
        rig.rows.setCell(2, script::record::Command, s(c.command));
        rig.rows.setCell(2, script::record::LabelNo, s(c.label));
        // Both labels of the pair lead to row 2, the tested row, so whichever one the command
        // looks up brings it back to itself.
        rig.label(4, 2);
        rig.label(5, 2);
        rig.panels.snap.failCount = c.failCount;
        EXPECT_EQ(rig.run(2), 2) << c.command;
        EXPECT_EQ(rig.m.SET_PON, 0) << c.command;
        EXPECT_EQ(rig.panels.messages.size(), 1) << c.command;
    }
    // The same broken If whose block runs goes on normally.
    CoreRig rig;
    for (int r = 0; r < 5; ++r)
        rig.rows.add(s("Inherit_REG_values"));
    rig.rows.setCell(2, script::record::Command, s("If_True_then_Execute_Below"));
    rig.rows.setCell(2, script::record::LabelNo, s("5"));
    // The fail count stays at the rig's starting value, so If_True enters its block at row 3 and
    // the self-reference is not followed. The play therefore stays on.
    rig.label(5, 2);
    EXPECT_EQ(rig.run(2), 3);
    EXPECT_EQ(rig.m.SET_PON, 1);
}

// ---- Next-value assignment -----------------------------------------------------------------

struct NextCase
{
    const char* command;
    // Empty takes a decimal register value; "8" takes a two-digit hex byte.
    const char* width;  // the destination row's Bit Width
    const char* val1;   // the destination's Val1 afterwards
    int message;        // 0 none, 1 decimal into hex, 2 hex into decimal
};

TEST(InterpreterNextValue, TheValueGoesIntoTheNextRowWhenItsWidthFits)
{
    // Whole registers go into a row without a width and byte slices into a row of width "8"; other
    // pairings are refused and leave the old Val1. "08" is refused as well, so the width has to
    // match as text and not as a number.
    const NextCase cases[] = {
        {"Next_Val1_=_TREG1", "", "300", 0},
        {"Next_Val1_=_TREG0", "", "0", 0},
        {"Next_Val1_=_MREG", "", "4294967295", 0},
        {"Next_Val1_=_TREG2[15:8]", "8", "3F", 0},
        {"Next_Val1_=_TREG1[31:24]", "8", "00", 0}, // copied whatever the register's width
        {"Next_Val1_=_MREG[7:0]", "8", "a5", 0},     // copied unchanged
        {"Next_Val1_=_TREG3", "8", "old", 1},
        {"Next_Val1_=_TREG3", "16", "old", 1},
        {"Next_Val1_=_TREG3", "32", "old", 1},
        {"Next_Val1_=_TREG3[7:0]", "", "old", 2},
        {"Next_Val1_=_TREG3[7:0]", "16", "old", 2},
        {"Next_Val1_=_TREG3[7:0]", "08", "old", 2},
    };
    for (const NextCase& c : cases) {
        CoreRig rig;
        rig.rows.add(s("Start_of_script"), s("0"));
        rig.rows.add(s(c.command));
        rig.rows.add(s("TREG0_data_set"), QString(), s("old"), s(c.width));
        rig.rows.add(s("End_of_script"), s("1"));
        rig.panels.snap.value = {0, 300, 0, 0, 4294967295u};
        rig.panels.snap.failCount = 4;
        // The first index is the register, with 4 for MREG, and the second the byte counted from
        // the top: 0 is [31:24], 2 is [15:8] and 3 is [7:0]. So [2][2] holds what TREG2[15:8] must
        // deliver.
        rig.panels.bytes[1][0] = s("00");
        rig.panels.bytes[2][2] = s("3F");
        rig.panels.bytes[4][3] = s("a5");
        SCOPED_TRACE(testing::Message() << c.command << " width '" << c.width << "'");

        // A refused assignment still moves on to the next row; the message informs but does not
        // stop the play.
        EXPECT_EQ(rig.run(1), 2);
        EXPECT_EQ(rig.rows.cell(2, script::record::Val1), s(c.val1));
        const QStringList expected =
            c.message == 0   ? QStringList()
            : c.message == 1 ? QStringList{script::interpreter::InterpreterTexts::decimalIntoHexMessage()}
                             : QStringList{script::interpreter::InterpreterTexts::hexIntoDecimalMessage()};
        EXPECT_EQ(rig.panels.messages, expected);
        EXPECT_EQ(rig.rows.cell(1, script::record::Result), QString());
        EXPECT_EQ(rig.panels.failShown, 4u);
        EXPECT_EQ(rig.m.EXECUTION_ENABLE, 1);
    }
}

TEST(InterpreterNextValue, OnTheLastRowNothingIsAssignedAndTheListEnds)
{
    CoreRig rig;
    rig.rows.add(s("Start_of_script"), s("0"));
    rig.rows.add(s("Next_Val1_=_TREG0"));
    EXPECT_EQ(rig.run(1), 2);
    EXPECT_TRUE(rig.panels.messages.isEmpty());
    // There is no next row to write to, so the core must neither write beyond the table nor add a
    // row to it.
    EXPECT_EQ(rig.rows.writesOutside, 0);
    EXPECT_EQ(rig.rows.rowCount(), 2);
}

// ---- Start_of_script and End_of_script -----------------------------------------------------

script::interpreter::AddressMap sampleMap()
{
    // Each address is its own index as two upper-case hex digits, for example 10 as 0A and 31 as
    // 1F, so a shifted or swapped column shows up in a comparison.
    script::interpreter::AddressMap map;
    for (int n = 0; n < 32; ++n)
        map.address[std::size_t(n)] = QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper();
    map.selected[2] = map.selected[5] = true;
    map.mapped[0] = true;
    // Replaces 00, so that the mapped register's address differs from its index.
    map.address[0] = s("3C");
    return map;
}

TEST(InterpreterStartEnd, StartOfScriptSavesThePanelsUnderItsClosingLabelAndResets)
{
    CoreRig rig;
    rig.rows.add(s("Start_of_script"), s("10"), s("103"));
    rig.rows.add(s("End_of_script"), s("11"));
    rig.labels.setCell(11, 0, s("11"));
    // Column 40 comes right after the 32 selection flags in columns 8 to 39. A loop that ran one
    // step too far would overwrite this text.
    rig.labels.setCell(11, 40, s("kept"));
    rig.panels.snap.width = {3, 2, 0, 1};
    rig.panels.snap.value = {305419896, 4660, 0, 7, 4294967295u};
    rig.panels.map = sampleMap();
    // Matches the two selected entries of sampleMap. The count is saved in a column of its own,
    // 139.
    rig.m.IREG_CHECK_COUNT = 2;

    EXPECT_EQ(rig.run(0), 1);
    EXPECT_TRUE(rig.panels.inheritEnabled);
    // The head's label is 10, so the record goes into row 11, the closing label's row, where
    // End_of_script will look. Columns 3 to 6 hold width and value of TREG0 to TREG3 separated by
    // a comma; column 7 holds MREG with a fixed 32 in front.
    EXPECT_EQ(rig.labels.cell(11, 3), s("3,305419896"));
    EXPECT_EQ(rig.labels.cell(11, 4), s("2,4660"));
    EXPECT_EQ(rig.labels.cell(11, 5), s("0,0"));
    EXPECT_EQ(rig.labels.cell(11, 6), s("1,7"));
    EXPECT_EQ(rig.labels.cell(11, 7), s("32,4294967295"));
    EXPECT_EQ(rig.labels.cell(11, 8 + 2), s("1"));
    EXPECT_EQ(rig.labels.cell(11, 8 + 3), s("0"));
    EXPECT_EQ(rig.labels.cell(11, 75), s("1"));
    // The 32 addresses fill columns 107 to 138, so these two lines check the first and the last of
    // them, index 0 and index 31.
    EXPECT_EQ(rig.labels.cell(11, 107), s("3C"));
    EXPECT_EQ(rig.labels.cell(11, 138), s("1F"));
    EXPECT_EQ(rig.labels.cell(11, 139), s("2"));
    EXPECT_EQ(rig.labels.cell(11, 0), s("11"));
    EXPECT_EQ(rig.labels.cell(11, 40), s("kept"));
    EXPECT_EQ(rig.labels.cell(10, 3), QString());

    // Its own label's row holds no record: every register is cleared.
    ASSERT_EQ(rig.panels.resets, 1);
    for (const auto& t : rig.panels.reset.treg)
        EXPECT_FALSE(t.fromRecord);
    EXPECT_FALSE(rig.panels.reset.mregFromRecord);
}

TEST(InterpreterStartEnd, AKeepMarkKeepsThePanelsButTheRecordIsStillTaken)
{
    // Whatever text stands in the Result cell counts as a keep mark in these cases, even a single
    // space, so the cell is not trimmed before it is tested.
    for (const char* mark : {"Inherit_REG's_Values", "PASS", " "}) {
        CoreRig rig;
        rig.rows.add(s("Start_of_script"), s("10"));
        rig.rows.setCell(0, script::record::Result, s(mark));
        rig.rows.add(s("End_of_script"), s("11"));
        EXPECT_EQ(rig.run(0), 1);
        EXPECT_EQ(rig.panels.resets, 0) << mark;
        EXPECT_EQ(rig.labels.cell(11, 7), s("32,0")) << mark;
    }
}

TEST(InterpreterStartEnd, AnEmptyStartLabelSavesIntoRowOne)
{
    CoreRig rig;
    rig.rows.add(s("Start_of_script"));
    rig.rows.add(s("End_of_script"), s("1"));
    rig.run(0);
    // An empty label counts as 0, whose closing partner is 1.
    EXPECT_EQ(rig.labels.cell(1, 7), s("32,0"));
}

TEST(InterpreterStartEnd, TheResetTakesValuesFromItsContextRowWhenThatHoldsSome)
{
    CoreRig rig;
    rig.rows.add(s("Start_of_script"), s("10"));
    rig.rows.add(s("End_of_script"), s("11"));
    // Row 10 belongs to the script's own label and supplies the values, while the new record is
    // written to row 11. The context row therefore survives the first run and can be changed for
    // the second. Column 6 stays empty, so TREG3 is cleared.
    rig.labels.setCell(10, 3, s("2,4660"));
    rig.labels.setCell(10, 4, s("3,"));   // two characters: cleared
    rig.labels.setCell(10, 5, s("x,12")); // no digit first: width 0
    rig.labels.setCell(10, 7, s("32,77"));
    rig.run(0);
    const auto& r = rig.panels.reset;
    EXPECT_TRUE(r.treg[0].fromRecord);
    EXPECT_EQ(r.treg[0].width, 2);
    EXPECT_EQ(r.treg[0].decimal, s("4660"));
    EXPECT_FALSE(r.treg[1].fromRecord);
    EXPECT_TRUE(r.treg[2].fromRecord);
    EXPECT_EQ(r.treg[2].width, 0);
    EXPECT_EQ(r.treg[2].decimal, s("12"));
    EXPECT_FALSE(r.treg[3].fromRecord);
    EXPECT_TRUE(r.mregFromRecord);
    EXPECT_EQ(r.mregDecimal, s("77"));

    // A recorded MREG of 0 is treated as no value, so the reset clears it as if the record were
    // missing.
    rig.labels.setCell(10, 7, s("32,0"));
    rig.run(0);
    EXPECT_FALSE(rig.panels.reset.mregFromRecord);
}

TEST(InterpreterStartEnd, EndOfScriptRestoresWhatItsStartSaved)
{
    CoreRig rig;
    rig.rows.add(s("Start_of_script"), s("10"));
    rig.rows.add(s("End_of_script"), s("11"));
    rig.panels.snap.width = {3, 2, 1, 0};
    // TREG0 and TREG1 hold the same number with different widths, so a value cut to its width on
    // the way through the label table would come back changed.
    rig.panels.snap.value = {305419896, 305419896, 255, 9, 77};
    rig.panels.map = sampleMap();
    rig.m.IREG_CHECK_COUNT = 2;
    rig.run(0);

    // Wipes the live count and snapshot, so the values checked below can come just from the record
    // the first run wrote into the label table.
    rig.m.IREG_CHECK_COUNT = 0;
    rig.panels.snap = {};
    EXPECT_EQ(rig.run(1), 2);
    EXPECT_FALSE(rig.panels.inheritEnabled);
    ASSERT_EQ(rig.panels.restores, 1);
    EXPECT_EQ(rig.panels.restoredMap.selected, sampleMap().selected);
    EXPECT_EQ(rig.panels.restoredMap.mapped, sampleMap().mapped);
    EXPECT_EQ(rig.panels.restoredMap.address, sampleMap().address);
    EXPECT_EQ(rig.m.IREG_CHECK_COUNT, 2);
    EXPECT_EQ(rig.panels.selectedCount, s("2"));
    EXPECT_EQ(rig.panels.captionRefreshes, 1);
    EXPECT_EQ(rig.panels.widths, (std::array<int, 4>{3, 2, 1, 0}));
    // Five values but four widths: MREG has no selectable width, so its value alone comes back.
    EXPECT_EQ(rig.panels.values, (std::array<quint32, 5>{305419896, 305419896, 255, 9, 77}));
}

TEST(InterpreterStartEnd, EndOfScriptRestoresNothingWithAKeepMarkOrWithoutARecord)
{
    CoreRig kept;
    kept.rows.add(s("Start_of_script"), s("10"));
    kept.rows.add(s("End_of_script"), s("11"));
    kept.run(0);
    // The mark is set after the start row has saved its record, so a record exists and the mark
    // alone holds the restore back.
    kept.rows.setCell(1, script::record::Result, s("Inherit_REG's_Values"));
    kept.m.IREG_CHECK_COUNT = 9;
    EXPECT_EQ(kept.run(1), 2);
    // Counters start at 0 and go up, so a sum of 0 means that none of the three kinds of update
    // took place.
    EXPECT_EQ(kept.panels.restores + kept.panels.valuesShown + kept.panels.captionRefreshes, 0);
    EXPECT_EQ(kept.m.IREG_CHECK_COUNT, 9);

    // A play started below its Start_of_script row: no record was ever captured for label 21.
    CoreRig unsaved;
    unsaved.rows.add(s("Start_of_script"), s("20"));
    unsaved.rows.add(s("End_of_script"), s("21"));
    // 9 is a marker: a restore that read the empty record would replace it, most likely with 0.
    unsaved.m.IREG_CHECK_COUNT = 9;
    EXPECT_EQ(unsaved.run(1), 2);
    EXPECT_EQ(unsaved.panels.restores + unsaved.panels.valuesShown + unsaved.panels.captionRefreshes, 0);
    EXPECT_EQ(unsaved.m.IREG_CHECK_COUNT, 9);
}

TEST(InterpreterStartEnd, OnlyAStartOfScriptRowEnablesTheInheritBox)
{
    CoreRig rig;
    // The odd spelling must take the full path, saving the record under label 11 as well as
    // enabling the box.
    rig.rows.add(s("start_OF_script"), s("10"));
    rig.rows.add(s("End_of_script"), s("11"));
    rig.run(0);
    EXPECT_TRUE(rig.panels.inheritEnabled);
    EXPECT_EQ(rig.labels.cell(11, 7), s("32,0")); // names match whatever their case
    rig.run(1);
    EXPECT_FALSE(rig.panels.inheritEnabled);
}

TEST(InterpreterStartEnd, StartOfScriptOnTheLastRowEndsTheList)
{
    CoreRig rig;
    rig.rows.add(s("Start_of_script"), s("10"));
    // The record is written under label 11 even though no row carries that label; the returned 1
    // equals the row count and ends the list.
    EXPECT_EQ(rig.run(0), 1);
}

} // namespace
