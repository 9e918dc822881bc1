#include "script/ScriptEngine.h"

#include "app/AppContext.h"
#include "kit/HandlerTable.h"

namespace script {

void ScriptEngine::bind(kit::HandlerTable&, app::AppContext&) {}

} // namespace script
