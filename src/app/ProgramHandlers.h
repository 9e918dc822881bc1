#pragma once

namespace kit {
class HandlerTable;
}

namespace app {

struct AppContext;

// Every handler of the program, by name, as the window's design binds them.
void addProgramHandlers(kit::HandlerTable& table, AppContext& context);

} // namespace app
