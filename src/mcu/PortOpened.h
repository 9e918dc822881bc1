#pragma once

namespace shared {
struct AppContext;
}

namespace mcu {

// What a port opened from the port popup means to the slaves: "Scan Slave" ready for a master
// that has not scanned yet, the choice recorded while recording, and slave 0 selected at once
// (the ticked boxes' slaves, where any is ticked).
class PortOpened
{
public:
    static void run(shared::AppContext& context, int portIndex);
};

} // namespace mcu
