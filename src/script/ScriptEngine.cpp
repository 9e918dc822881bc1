#include "script/ScriptEngine.h"

#include "app/AppContext.h"
#include "app/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "script/BinaryScriptPlay.h"
#include "script/Executor.h"
#include "script/NoPushReplayers.h"
#include "script/PlayControls.h"
#include "script/PlaySettings.h"
#include "script/PlaySwitches.h"
#include "script/PushReplayers.h"
#include "script/StepTimer.h"

namespace script {

void ScriptEngine::bind(kit::HandlerTable& table, app::AppContext& context)
{
    app::bindPlain(table, context, "PushButton18_Action", &Executor::run);
    PlayControls::bind(table, context);
    PlaySettings::bind(table, context);
    PlaySwitches::bind(table, context);
    PushReplayers::bind(table, context);
    NoPushReplayers::bind(table, context);
    BinaryScriptPlay::bind(table, context);
    StepTimer::bind(table, context);
}

} // namespace script
