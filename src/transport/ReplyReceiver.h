#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace transport {

class ReplyReceiver
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);
};

} // namespace transport
