#pragma once

#include "transport/ReplyConsumers.h"

namespace kit {
class HandlerTable;
}

namespace app {

struct AppContext;

// Every handler of the program, by name, as the window's design binds them.
// The transport's consumers are wired into the context with them.
void addProgramHandlers(kit::HandlerTable& table, AppContext& context);

// Who takes each judged reply on: the register tab, the play, the slave scan.
transport::ReplyConsumers replyConsumers();

} // namespace app
