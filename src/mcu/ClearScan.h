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
    // A scan cut short by a lost port is over: forgotten as the clear forgets a scan, with the
    // progress bar back at 0. The boxes keep their ticks and the select lines their levels (the
    // next Connect sets them); "Scan Slave" and "CLR Scan" are Connect's to enable.
    static void forgetCutScan(shared::AppContext& context);

private:
    // Position, step flags, marks and count, as before any scan.
    static void forgetState(shared::AppContext& context);
    // Every box disabled, every version label "X.X" in black, every function popup enabled.
    static void forgetRows(shared::AppContext& context);
};

} // namespace mcu
