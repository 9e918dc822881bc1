#include "panel_replay/Interpreter.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "panel_replay/InterpreterControls.h"
#include "ui/main_window/WindowPages.h"
#include "script/interpreter/InterpreterCore.h"
#include "script/interpreter/InterpreterListboxTable.h"
#include "script/interpreter/ScriptCommandTable.h"
#include "registers/RegisterRows.h"
#include "registers/TempRegisterTable.h"
#include "registers/TempRegisters.h"
#include "script/play/Executor.h"
#include "script/play/PlayTexts.h"
#include "script/record/Recorder.h"
#include "shared/FieldEntries.h"

namespace script::interpreter {

namespace {

// A row that tests or counts on a register reads it as the register's Return leaves it: a text the
// user left typed there goes through that Return first, and so do the ticked rows' values typed
// without Return for a test on IREG, as a transfer from IREG takes them. False where it refused,
// after its message.
bool takeTypedRegisters(shared::AppContext& c)
{
    const auto& list = *c.pages->script.scriptList;
    const int row = c.m.EXECUTING_LIST_LINE;
    if (row < 0 || row >= list.listCount())
        return true;
    const ScriptCommand* command = ScriptCommandTable::find(list.cell(row, record::Command));
    if (!command)
        return true;
    std::vector<kit::TextField*> typed;
    for (const int reg : command->registersRead()) {
        const auto fields =
            registers::TempRegisters::enteredFields(c, registers::TempRegisterTable::reg(reg));
        typed.insert(typed.end(), fields.begin(), fields.end());
    }
    if (command->readsIreg()) {
        const auto values = registers::RegisterRows::tickedValueFields(c);
        typed.insert(typed.end(), values.begin(), values.end());
    }
    return shared::FieldEntries::confirm(c, typed);
}

} // namespace

void Interpreter::run(shared::AppContext& c)
{
    // The row tests nothing on a refused text: the play ends on it rather than go on by a value
    // the register never held.
    if (!takeTypedRegisters(c)) {
        if (c.m.SET_PON == 1)
            play::Executor::endWithMessages(c, play::PlayTexts::refused(), {});
        return;
    }
    InterpreterListboxTable rows(*c.pages->script.scriptList);
    InterpreterListboxTable labels(*c.pages->script.labelTable);
    InterpreterControls panels(c);
    InterpreterCore(c.m, rows, labels, panels).run();
}

void Interpreter::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton62_Action", &Interpreter::run);
}

} // namespace script::interpreter
