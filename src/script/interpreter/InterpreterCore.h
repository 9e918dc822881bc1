#pragma once

#include "script/interpreter/RegisterSnapshot.h"

#include <QString>

#include <optional>

namespace shared {
struct Module1;
}

namespace script::interpreter {

class InterpreterPanels;
class InterpreterTable;
struct ScriptCommand;

// The script interpreter: carries out the one script-language row that the executor hands over
// (Module1.EXECUTING_LIST_LINE) and leaves the row to run next there. It works on the script list,
// the label table and the register snapshot; everything it does to controls goes through the panels.
class InterpreterCore
{
public:
    InterpreterCore(shared::Module1& m, InterpreterTable& rows, InterpreterTable& labels,
                    InterpreterPanels& panels);

    void run();

    // Whether a register test may write its verdict: while recording, and in every play mode but
    // reset (4) and idle (5).
    static bool verdictGate(const shared::Module1& m);

    // The label table's column holding the script row of each label.
    static constexpr int LabelRowColumn = 2;

private:
    // The two rows of the current row's label pair: the row carrying its even label and the row
    // carrying the odd one.
    struct Pair
    {
        int label;
        int opening;
        int closing;
    };

    std::optional<Pair> pairOf(int row) const;
    int rowOfLabel(int label) const;

    void failTest(const ScriptCommand& command);
    // False when the row cannot go on: a label outside the label table, or a jump onto itself.
    bool flow(const ScriptCommand& command, const Pair& pair);
    void nextValue(const ScriptCommand& command);
    bool startOfScript(const Pair& pair);
    void endOfScript(const Pair& pair);
    void previousValueTest(const ScriptCommand& command);

    void raiseFailCount();
    void continuation();
    void boundedAdvance();
    void closing();
    void stop(const QString& command);

    shared::Module1& m_;
    InterpreterTable& rows_;
    InterpreterTable& labels_;
    InterpreterPanels& panels_;
    RegisterSnapshot snap_;
    bool gate_ = false;
    int row_ = 0;
};

} // namespace script::interpreter
