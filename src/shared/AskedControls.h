#pragma once

#include <functional>

namespace shared {

struct AppContext;

// What the transport asks of the MCU tab, whose page it does not include: whether the RasPi
// master role is chosen. The program wires it in once the window is built; left unset, no role is
// chosen.
struct AskedControls
{
    std::function<bool(const AppContext&)> raspiMaster;

    bool isRaspiMaster(const AppContext& c) const { return raspiMaster && raspiMaster(c); }
};

} // namespace shared
