#pragma once

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace mcu {

// "CLR Scan": forgets the last scan and returns the slave rows to their unscanned state, so that
// the next scan starts again from slave 0. The functions chosen for the slaves stay.
class ClearScan
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);

    static void clear(app::AppContext& context); // PushButton13_Action
};

} // namespace mcu
