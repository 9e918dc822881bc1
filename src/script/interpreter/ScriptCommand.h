#pragma once

#include <QString>

#include <vector>

namespace script::interpreter {

// The chain of the interpreter's dispatch a command belongs to; the chain decides how the row
// moves on after the command's block.
enum class CommandChain {
    FailTest,      // "CLR_Fail_count" and the register tests: the continuation step
    Flow,          // blocks, jumps, next-value, Start_of_script, End_of_script: the block moves the row
    PreviousValue, // tests against the Val1 of the row above: the bounded row advance
};

enum class CommandKind {
    ClearFailCount,
    FailTest,          // counts a failure when left <relation> right, verdict into "Result"
    While,             // loop head: body while left <relation> right
    If,                // block head: block while left <relation> right
    GoToLabelLine,     // jump to the closing row of its pair
    EndWhile,          // back to the opening row of its pair
    StepOn,            // "Go_to_label", "End_If", "Break": the next row
    NextValue,         // the register (or one byte of it) into the next row's Val1
    StartOfScript,
    EndOfScript,
    PreviousValueTest, // counts a failure when left <relation> the Val1 of the row above
};

// The operands a command names. The temporary registers and MREG are numbered 0-4 in this order
// wherever the interpreter keeps one value per register.
enum class Operand { Treg0, Treg1, Treg2, Treg3, Mreg, Ireg, FailCount, Zero, None };

enum class Relation { NotEqual, Equal, Greater, GreaterEqual, Less, LessEqual };

// One command of the script language as the interpreter carries it out.
struct ScriptCommand
{
    QString name;
    CommandKind kind;
    Operand left = Operand::None;
    Relation relation = Relation::Equal;
    Operand right = Operand::None;
    int byte = -1; // next-value: -1 the whole register, 0 [31:24], 1 [23:16], 2 [15:8], 3 [7:0]

    CommandChain chain() const;

    // The register an operand names, 0-4 (TREG0-TREG3, MREG); -1 for the others.
    static int registerIndex(Operand operand);
    // The registers (0-4) whose value the command tests or counts on, left operand first.
    std::vector<int> registersRead() const;
    // Whether the command tests the selected internal registers (IREG).
    bool readsIreg() const;

    template <class T> static bool holds(Relation relation, T left, T right)
    {
        switch (relation) {
        case Relation::NotEqual: return left != right;
        case Relation::Equal: return left == right;
        case Relation::Greater: return left > right;
        case Relation::GreaterEqual: return left >= right;
        case Relation::Less: return left < right;
        case Relation::LessEqual: return left <= right;
        }
        return false;
    }
};

} // namespace script::interpreter
