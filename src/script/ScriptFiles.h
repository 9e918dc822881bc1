#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace script {

class ScriptFiles
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);
};

} // namespace script
