#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace firmware {

// The "Firm." page's handlers, bound by name.
class FirmwareTab
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);
};

} // namespace firmware
