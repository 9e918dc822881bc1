#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace registers {

// The register tab below the rows: Execute, the write/read choice, "CLR check" and "CLR value".
class RegisterAccess
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);

    static void execute(app::AppContext& context);          // PushButton9_Action
    static void operationChanged(app::AppContext& context); // PopupMenu12_Change
    static void clearChecks(app::AppContext& context);      // PushButton10_Action
    static void clearValues(app::AppContext& context);      // PushButton12_Action
};

} // namespace registers
