#include "script/Interpreter.h"

#include "app/AppContext.h"
#include "app/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "script/InterpreterControls.h"
#include "script/InterpreterCore.h"
#include "script/InterpreterListboxTable.h"

namespace script {

void Interpreter::run(app::AppContext& c)
{
    InterpreterListboxTable rows(c.get<kit::Listbox>("Listbox1"));
    InterpreterListboxTable labels(c.get<kit::Listbox>("Listbox5"));
    InterpreterControls panels(c);
    InterpreterCore(c.m, rows, labels, panels).run();
}

void Interpreter::bind(kit::HandlerTable& table, app::AppContext& context)
{
    app::bindPlain(table, context, "PushButton62_Action", &Interpreter::run);
}

} // namespace script
