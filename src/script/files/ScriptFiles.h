#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace script::files {

// Binds the handlers of the script files, their loaders and the binary scripts.
class ScriptFiles
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);
};

} // namespace script::files
