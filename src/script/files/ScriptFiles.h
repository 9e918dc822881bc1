#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::files {

// Binds the handlers of the script files, their loaders and the binary scripts.
class ScriptFiles
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);
};

} // namespace script::files
