#include "script/interpreter/ScriptCommandTable.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using script::interpreter::CommandChain;
using script::interpreter::CommandKind;
using script::interpreter::Operand;
using script::interpreter::Relation;
using script::interpreter::ScriptCommandTable;

// The recognised names in their testing order, written out as the script language spells them.
const std::vector<const char*> FailTestChain = {
    "CLR_Fail_count", "If_TREG0_<>_IREG_then_Fail", "If_TREG0_=_IREG_then_Fail", "If_TREG0_>_IREG_then_Fail",
    "If_TREG0_>=_IREG_then_Fail", "If_TREG0_<_IREG_then_Fail", "If_TREG0_<=_IREG_then_Fail",
    "If_TREG0_<>_TREG1_then_Fail", "If_TREG0_=_TREG1_then_Fail", "If_TREG0_>_TREG1_then_Fail",
    "If_TREG0_>=_TREG1_then_Fail", "If_TREG0_<_TREG1_then_Fail", "If_TREG0_<=_TREG1_then_Fail",
    "If_TREG0_<>_TREG2_then_Fail", "If_TREG0_=_TREG2_then_Fail", "If_TREG0_>_TREG2_then_Fail",
    "If_TREG0_>=_TREG2_then_Fail", "If_TREG0_<_TREG2_then_Fail", "If_TREG0_<=_TREG2_then_Fail",
    "If_TREG0_<>_TREG3_then_Fail", "If_TREG0_=_TREG3_then_Fail", "If_TREG0_>_TREG3_then_Fail",
    "If_TREG0_>=_TREG3_then_Fail", "If_TREG0_<_TREG3_then_Fail", "If_TREG0_<=_TREG3_then_Fail",
    "If_TREG1_<>_IREG_then_Fail", "If_TREG1_=_IREG_then_Fail", "If_TREG1_>_IREG_then_Fail",
    "If_TREG1_>=_IREG_then_Fail", "If_TREG1_<_IREG_then_Fail", "If_TREG1_<=_IREG_then_Fail",
    "If_TREG1_<>_TREG2_then_Fail", "If_TREG1_=_TREG2_then_Fail", "If_TREG1_>_TREG2_then_Fail",
    "If_TREG1_>=_TREG2_then_Fail", "If_TREG1_<_TREG2_then_Fail", "If_TREG1_<=_TREG2_then_Fail",
    "If_TREG1_<>_TREG3_then_Fail", "If_TREG1_=_TREG3_then_Fail", "If_TREG1_>_TREG3_then_Fail",
    "If_TREG1_>=_TREG3_then_Fail", "If_TREG1_<_TREG3_then_Fail", "If_TREG1_<=_TREG3_then_Fail",
    "If_TREG2_<>_IREG_then_Fail", "If_TREG2_=_IREG_then_Fail", "If_TREG2_>_IREG_then_Fail",
    "If_TREG2_>=_IREG_then_Fail", "If_TREG2_<_IREG_then_Fail", "If_TREG2_<=_IREG_then_Fail",
    "If_TREG2_<>_TREG3_then_Fail", "If_TREG2_=_TREG3_then_Fail", "If_TREG2_>_TREG3_then_Fail",
    "If_TREG2_>=_TREG3_then_Fail", "If_TREG2_<_TREG3_then_Fail", "If_TREG2_<=_TREG3_then_Fail",
    "If_TREG3_<>_IREG_then_Fail", "If_TREG3_=_IREG_then_Fail", "If_TREG3_>_IREG_then_Fail",
    "If_TREG3_>=_IREG_then_Fail", "If_TREG3_<_IREG_then_Fail", "If_TREG3_<=_IREG_then_Fail",
};
const std::vector<const char*> FlowChain = {
    "While_(Fail_count_=_0)", "While_(Fail_count_<_MREG)", "While_(Fail_count_<>_MREG)",
    "While_(TREG0_<>_MREG)", "While_(TREG0_<>_TREG1)", "While_(TREG0_<>_TREG2)", "While_(TREG0_<>_TREG3)",
    "While_(TREG1_<>_MREG)", "While_(TREG1_<>_TREG0)", "While_(TREG1_<>_TREG2)", "While_(TREG1_<>_TREG3)",
    "While_(TREG2_<>_MREG)", "While_(TREG2_<>_TREG0)", "While_(TREG2_<>_TREG1)", "While_(TREG2_<>_TREG3)",
    "While_(TREG3_<>_MREG)", "While_(TREG3_<>_TREG0)", "While_(TREG3_<>_TREG1)", "While_(TREG3_<>_TREG2)",
    "If_True_then_Execute_Below", "If_False_then_Execute_Below", "Go_to_Label_line", "End_While",
    "Go_to_label", "End_If", "Break", "Next_Val1_=_TREG0", "Next_Val1_=_TREG0[31:24]",
    "Next_Val1_=_TREG0[23:16]", "Next_Val1_=_TREG0[15:8]", "Next_Val1_=_TREG0[7:0]", "Next_Val1_=_TREG1",
    "Next_Val1_=_TREG1[31:24]", "Next_Val1_=_TREG1[23:16]", "Next_Val1_=_TREG1[15:8]",
    "Next_Val1_=_TREG1[7:0]", "Next_Val1_=_TREG2", "Next_Val1_=_TREG2[31:24]", "Next_Val1_=_TREG2[23:16]",
    "Next_Val1_=_TREG2[15:8]", "Next_Val1_=_TREG2[7:0]", "Next_Val1_=_TREG3", "Next_Val1_=_TREG3[31:24]",
    "Next_Val1_=_TREG3[23:16]", "Next_Val1_=_TREG3[15:8]", "Next_Val1_=_TREG3[7:0]", "Next_Val1_=_MREG",
    "Next_Val1_=_MREG[31:24]", "Next_Val1_=_MREG[23:16]", "Next_Val1_=_MREG[15:8]", "Next_Val1_=_MREG[7:0]",
    "Start_of_script", "End_of_script",
};
const std::vector<const char*> PreviousValueChain = {
    "If_TREG0_<>_previous_Val1_then_Fail", "If_TREG0_=_previous_Val1_then_Fail",
    "If_TREG0_>_previous_Val1_then_Fail", "If_TREG0_>=_previous_Val1_then_Fail",
    "If_TREG0_<_previous_Val1_then_Fail", "If_TREG0_<=_previous_Val1_then_Fail",
    "If_TREG1_<>_previous_Val1_then_Fail", "If_TREG1_=_previous_Val1_then_Fail",
    "If_TREG1_>_previous_Val1_then_Fail", "If_TREG1_>=_previous_Val1_then_Fail",
    "If_TREG1_<_previous_Val1_then_Fail", "If_TREG1_<=_previous_Val1_then_Fail",
    "If_TREG2_<>_previous_Val1_then_Fail", "If_TREG2_=_previous_Val1_then_Fail",
    "If_TREG2_>_previous_Val1_then_Fail", "If_TREG2_>=_previous_Val1_then_Fail",
    "If_TREG2_<_previous_Val1_then_Fail", "If_TREG2_<=_previous_Val1_then_Fail",
    "If_TREG3_<>_previous_Val1_then_Fail", "If_TREG3_=_previous_Val1_then_Fail",
    "If_TREG3_>_previous_Val1_then_Fail", "If_TREG3_>=_previous_Val1_then_Fail",
    "If_TREG3_<_previous_Val1_then_Fail", "If_TREG3_<=_previous_Val1_then_Fail",
};

QStringList namesOf(const std::vector<script::interpreter::ScriptCommand>& commands, CommandChain chain)
{
    QStringList out;
    for (const auto& c : commands)
        if (c.chain() == chain)
            out << c.name;
    return out;
}

QStringList listOf(const std::vector<const char*>& names)
{
    QStringList out;
    for (const char* n : names)
        out << QString::fromUtf8(n);
    return out;
}

TEST(InterpreterCommands, EveryChainHoldsItsNamesInTestingOrder)
{
    const auto& all = ScriptCommandTable::commands();
    EXPECT_EQ(namesOf(all, CommandChain::FailTest), listOf(FailTestChain));
    EXPECT_EQ(namesOf(all, CommandChain::Flow), listOf(FlowChain));
    EXPECT_EQ(namesOf(all, CommandChain::PreviousValue), listOf(PreviousValueChain));
    // The chains follow each other in the dispatch's order.
    QStringList inOrder;
    for (const auto& c : all)
        inOrder << c.name;
    EXPECT_EQ(inOrder, listOf(FailTestChain) + listOf(FlowChain) + listOf(PreviousValueChain));
}

TEST(InterpreterCommands, EveryNameFindsItselfWhateverItsAsciiCase)
{
    for (const auto& c : ScriptCommandTable::commands()) {
        EXPECT_EQ(ScriptCommandTable::find(c.name), &c) << c.name.toStdString();
        EXPECT_EQ(ScriptCommandTable::find(c.name.toUpper()), &c) << c.name.toStdString();
        EXPECT_EQ(ScriptCommandTable::find(c.name.toLower()), &c) << c.name.toStdString();
    }
}

TEST(InterpreterCommands, OtherTextsNameNoCommand)
{
    const QStringList others = {
        QString(),
        QStringLiteral("Inherit_REG_values"),
        QStringLiteral("Start_of_script "),
        QStringLiteral(" End_of_script"),
        QStringLiteral("If_TREG1_<>_TREG0_then_Fail"), // only higher-numbered TREGs on the right
        QStringLiteral("If_TREG0_<>_MREG_then_Fail"),
        QStringLiteral("While_(TREG0_=_MREG)"),
        QStringLiteral("Next_Val1_=_IREG"),
        QStringLiteral("If_TREG0_<>_previous_Val1"),
        // Only A-Z fold: the Kelvin sign, which full Unicode folding makes a "k", does not.
        QStringLiteral("Brea") + QChar(0x212A),
    };
    for (const QString& t : others)
        EXPECT_EQ(ScriptCommandTable::find(t), nullptr) << t.toStdString();
}

struct OperandCase
{
    const char* name;
    CommandKind kind;
    Operand left;
    Relation relation;
    Operand right;
    int byte;
};

TEST(InterpreterCommands, NamesCarryTheirOperandsAndRelations)
{
    const OperandCase cases[] = {
        {"CLR_Fail_count", CommandKind::ClearFailCount, Operand::None, Relation::Equal, Operand::None, -1},
        {"If_TREG0_<>_IREG_then_Fail", CommandKind::FailTest, Operand::Treg0, Relation::NotEqual, Operand::Ireg, -1},
        {"If_TREG1_>=_TREG3_then_Fail", CommandKind::FailTest, Operand::Treg1, Relation::GreaterEqual, Operand::Treg3, -1},
        {"If_TREG2_<=_TREG3_then_Fail", CommandKind::FailTest, Operand::Treg2, Relation::LessEqual, Operand::Treg3, -1},
        {"If_TREG3_<_IREG_then_Fail", CommandKind::FailTest, Operand::Treg3, Relation::Less, Operand::Ireg, -1},
        {"While_(Fail_count_=_0)", CommandKind::While, Operand::FailCount, Relation::Equal, Operand::Zero, -1},
        {"While_(Fail_count_<_MREG)", CommandKind::While, Operand::FailCount, Relation::Less, Operand::Mreg, -1},
        {"While_(Fail_count_<>_MREG)", CommandKind::While, Operand::FailCount, Relation::NotEqual, Operand::Mreg, -1},
        {"While_(TREG3_<>_TREG1)", CommandKind::While, Operand::Treg3, Relation::NotEqual, Operand::Treg1, -1},
        {"While_(TREG2_<>_MREG)", CommandKind::While, Operand::Treg2, Relation::NotEqual, Operand::Mreg, -1},
        {"If_True_then_Execute_Below", CommandKind::If, Operand::FailCount, Relation::Equal, Operand::Zero, -1},
        {"If_False_then_Execute_Below", CommandKind::If, Operand::FailCount, Relation::NotEqual, Operand::Zero, -1},
        {"Go_to_Label_line", CommandKind::GoToLabelLine, Operand::None, Relation::Equal, Operand::None, -1},
        {"End_While", CommandKind::EndWhile, Operand::None, Relation::Equal, Operand::None, -1},
        {"Go_to_label", CommandKind::StepOn, Operand::None, Relation::Equal, Operand::None, -1},
        {"End_If", CommandKind::StepOn, Operand::None, Relation::Equal, Operand::None, -1},
        {"Break", CommandKind::StepOn, Operand::None, Relation::Equal, Operand::None, -1},
        {"Next_Val1_=_TREG0", CommandKind::NextValue, Operand::Treg0, Relation::Equal, Operand::None, -1},
        {"Next_Val1_=_TREG1[31:24]", CommandKind::NextValue, Operand::Treg1, Relation::Equal, Operand::None, 0},
        {"Next_Val1_=_MREG[15:8]", CommandKind::NextValue, Operand::Mreg, Relation::Equal, Operand::None, 2},
        {"Next_Val1_=_TREG3[7:0]", CommandKind::NextValue, Operand::Treg3, Relation::Equal, Operand::None, 3},
        {"Start_of_script", CommandKind::StartOfScript, Operand::None, Relation::Equal, Operand::None, -1},
        {"End_of_script", CommandKind::EndOfScript, Operand::None, Relation::Equal, Operand::None, -1},
        {"If_TREG2_<_previous_Val1_then_Fail", CommandKind::PreviousValueTest, Operand::Treg2, Relation::Less,
         Operand::None, -1},
        {"If_TREG0_=_previous_Val1_then_Fail", CommandKind::PreviousValueTest, Operand::Treg0, Relation::Equal,
         Operand::None, -1},
    };
    for (const OperandCase& c : cases) {
        const script::interpreter::ScriptCommand* command = ScriptCommandTable::find(QString::fromUtf8(c.name));
        ASSERT_NE(command, nullptr) << c.name;
        EXPECT_EQ(command->kind, c.kind) << c.name;
        EXPECT_EQ(command->left, c.left) << c.name;
        EXPECT_EQ(command->right, c.right) << c.name;
        const bool compares = c.kind == CommandKind::FailTest || c.kind == CommandKind::While ||
                              c.kind == CommandKind::If || c.kind == CommandKind::PreviousValueTest;
        if (compares) {
            EXPECT_EQ(command->relation, c.relation) << c.name;
        }
        EXPECT_EQ(command->byte, c.byte) << c.name;
    }
}

} // namespace
