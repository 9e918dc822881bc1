#include "script/ScriptFiles.h"

#include "app/AppContext.h"
#include "kit/HandlerTable.h"

namespace script {

void ScriptFiles::bind(kit::HandlerTable&, app::AppContext&) {}

} // namespace script
