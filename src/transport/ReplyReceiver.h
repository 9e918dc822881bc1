#pragma once

#include <memory>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace transport {

// Serial1_DataAvailable: every chunk from the board is appended to the receive accumulator and
// the packet log, judged while a request is outstanding, and lets a waiting play move on.
class ReplyReceiver
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // Whether an event is running; data arriving meanwhile is taken up when it has ended.
    struct Guard
    {
        int depth = 0;
        bool deferred = false;
    };
    static void dataAvailable(shared::AppContext& context, const std::shared_ptr<Guard>& guard);

private:
    static void receive(shared::AppContext& context);
};

} // namespace transport
