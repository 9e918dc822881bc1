#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace registers {

class RegisterAccess
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);
};

} // namespace registers
