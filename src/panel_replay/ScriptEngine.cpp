#include "panel_replay/ScriptEngine.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "script/play/Executor.h"
#include "script/play/PlayControls.h"
#include "script/play/PlaySettings.h"
#include "script/play/PlaySwitches.h"
#include "script/play/StepTimer.h"
#include "script/play/BinaryScriptPlay.h"
#include "panel_replay/NoPushReplayers.h"
#include "panel_replay/PushReplayers.h"

namespace script::play {

void ScriptEngine::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton18_Action", &Executor::run);
    PlayControls::bind(table, context);
    PlaySettings::bind(table, context);
    PlaySwitches::bind(table, context);
    replay::PushReplayers::bind(table, context);
    replay::NoPushReplayers::bind(table, context);
    replay::BinaryScriptPlay::bind(table, context);
    StepTimer::bind(table, context);
}

} // namespace script::play
