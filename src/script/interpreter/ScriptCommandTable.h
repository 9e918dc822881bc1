#pragma once

#include "script/interpreter/ScriptCommand.h"

#include <vector>

namespace script::interpreter {

// Every command name the interpreter recognises, in the order its dispatch tests them: the
// fail-test chain, the flow chain, the previous-value chain. The families are generated from
// their grids (registers by relations), so a name and its operands cannot drift apart.
class ScriptCommandTable
{
public:
    static const std::vector<ScriptCommand>& commands();

    // The command a "Command" cell names, letters compared without regard to ASCII case; nullptr
    // for any other text, the empty one too.
    static const ScriptCommand* find(const QString& name);

    // Only A-Z are folded: other letters keep their case.
    static QString asciiLower(const QString& text);

    static QString relationText(Relation relation);
    static QString operandText(Operand operand);
};

} // namespace script::interpreter
