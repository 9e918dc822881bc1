#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace firmware {

// The "Firm." page's handlers, bound by name.
class FirmwareTab
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);
};

} // namespace firmware
