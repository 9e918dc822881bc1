#pragma once

#include "shared/ReplyConsumers.h"

namespace kit {
class HandlerTable;
}

namespace shared {
struct AppContext;
}

namespace app {

// Every handler of the program, by name, as the window's design binds them.
// The transport's consumers are wired into the context with them.
void addProgramHandlers(kit::HandlerTable& table, shared::AppContext& context);

// Who takes each judged reply on: the register tab, the play, the slave scan.
shared::ReplyConsumers replyConsumers();

} // namespace app
