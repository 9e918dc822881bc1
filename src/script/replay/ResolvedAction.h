#pragma once

#include "script/replay/ReplayControl.h"

namespace script::replay {

// One action of a fixed table beside the control it operates in one window.
struct ResolvedAction
{
    const ReplayAction* action;
    ReplayControl control;
};

} // namespace script::replay
