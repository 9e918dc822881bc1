/*
 * Derives from a command's kind and operands which dispatch chain it follows and which registers
 * it reads. registerIndex is the one mapping from operand to value slot, and
 * RegisterSnapshot::operand relies on it too.
 */
#include "script/interpreter/ScriptCommand.h"

namespace script::interpreter {

CommandChain ScriptCommand::chain() const
{
    switch (kind) {
    case CommandKind::ClearFailCount:
    case CommandKind::FailTest: return CommandChain::FailTest;
    case CommandKind::PreviousValueTest: return CommandChain::PreviousValue;
    default: return CommandChain::Flow;
    }
}

int ScriptCommand::registerIndex(Operand operand)
{
    switch (operand) {
    case Operand::Treg0: return 0;
    case Operand::Treg1: return 1;
    case Operand::Treg2: return 2;
    case Operand::Treg3: return 3;
    case Operand::Mreg: return 4;
    default: return -1;
    }
}

std::vector<int> ScriptCommand::registersRead() const
{
    std::vector<int> out;
    // A next-value command reports its source here as well, since that is its left operand; a
    // command without register operands gives an empty list.
    for (Operand operand : {left, right})
        if (const int reg = registerIndex(operand); reg >= 0)
            out.push_back(reg);
    return out;
}

bool ScriptCommand::readsIreg() const
{
    return left == Operand::Ireg || right == Operand::Ireg;
}

} // namespace script::interpreter
