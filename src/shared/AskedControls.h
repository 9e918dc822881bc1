#pragma once

#include <QString>

#include <functional>

namespace shared {

struct AppContext;

// What the transport and the tabs low in the program ask of controls that parts above them own:
// the MCU tab's role choice, the Execute buttons a request locks, and the script area's step timer
// and Binary page. Each owner
// holds its controls; the program wires these in when the window's controls are resolved. Left
// unset, no role is chosen and nothing is done (ReplyConsumers::hand skips what is unset).
struct AskedControls
{
    using Check = std::function<bool(const AppContext&)>;
    using Enable = std::function<void(AppContext&, bool)>;
    using Step = std::function<void(AppContext&)>;

    // "Raspberry Pi (Master)" and "Slave MCU ( AVR )" are chosen.
    Check raspiMaster;
    Check slave;
    // The PIO tab's Execute, the register tab's Execute and CLR Scan, locked while a request of
    // theirs is outstanding.
    Enable portExecute;
    Enable registerExecute;
    Enable clearScan;
    // The play's step timer stopped: after a Connect or a CLR log no step of a play is timed.
    Step stopPlayStep;
    // The Binary page's list loaded afresh with its first row chosen, as a Connect begins.
    Step reloadBinaryList;
    // A request closed: with "Conv.Bin." ticked, its text joins the converted binary codes.
    std::function<void(AppContext&, const QString& request)> requestClosed;

    bool isRaspiMaster(const AppContext& c) const { return raspiMaster && raspiMaster(c); }
    bool isSlave(const AppContext& c) const { return slave && slave(c); }
};

} // namespace shared
