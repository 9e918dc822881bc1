#pragma once

#include <QString>

namespace shared {
struct AppContext;
}

namespace mcu {

// The slave select mask, register FE of the board on the line: bit n selects slave n for the
// slave requests an mbed master passes on.
class SlaveMask
{
public:
    // "30" + packet digit + "0" + "FE" + the mask as two upper-case hex digits.
    static QString writeRequest(const QString& packetDigit, int mask);
    // Bit n for each slave that answered the scan and whose box is ticked.
    static int selected(shared::AppContext& context);

    // Whether the slaves sit behind the mbed master, which selects them by this mask: the master
    // connected decides, whichever role radio is on.
    static bool carriesSelection(const shared::AppContext& context);

    // With the slaves behind the mbed master, writes the selected mask to it. While held, only
    // notes that a write was asked for.
    static void writeToMaster(shared::AppContext& context);
    // The same with a mask the caller sampled earlier (a box samples it before the pin map runs).
    static void writeToMaster(shared::AppContext& context, int mask);
    // Around a run of box changes: writes sent back to back would let one acknowledgement answer
    // another request, so the run asks, and the release sends once if anything asked.
    static void hold(shared::AppContext& context);
    static void release(shared::AppContext& context);

private:
    static void send(shared::AppContext& context, int mask);
};

} // namespace mcu
