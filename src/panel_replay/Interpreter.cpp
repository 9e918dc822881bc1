#include "panel_replay/Interpreter.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "panel_replay/InterpreterControls.h"
#include "ui/main_window/WindowPages.h"
#include "script/interpreter/InterpreterCore.h"
#include "script/interpreter/InterpreterListboxTable.h"

namespace script::interpreter {

void Interpreter::run(shared::AppContext& c)
{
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
