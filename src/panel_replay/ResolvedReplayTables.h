#pragma once

#include "script/replay/ResolvedTable.h"

#include <memory>
#include <vector>

namespace kit {
class Form;
}
namespace shared {
struct AppContext;
}

namespace script::replay {

// Every fixed table of the Push and No Push replayers with its controls, resolved once when the
// window has been built: a misspelt design name in any table fails then, naming it, rather than
// at the first row of a play that would use it.
struct ResolvedReplayTables
{
    std::vector<ResolvedTable> push;   // in the order of PushReplayers::tables()
    std::vector<ResolvedTable> noPush; // in the order of NoPushReplayers::tables()

    explicit ResolvedReplayTables(const kit::Form& form);

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const ResolvedReplayTables& of(const shared::AppContext& context);
};

} // namespace script::replay
