#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace mcu {

// "CLR Scan": forgets the last scan and returns the slave rows to their unscanned state, so that
// the next scan starts again from slave 0. The functions chosen for the slaves stay.
class ClearScan
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void clear(shared::AppContext& context); // "CLR Scan"
};

} // namespace mcu
