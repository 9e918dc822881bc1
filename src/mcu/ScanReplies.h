#pragma once

namespace shared {
struct AppContext;
}

namespace mcu {

// Hands the outcome of a slave scan's request back to the scan: each outcome marks the stage
// answered and pushes "Scan Slave", which takes the next step at once.
class ScanReplies
{
public:
    static void writeAnswered(shared::AppContext& context);
    // The request was finally rejected or timed out: a read step passes its slave over.
    static void gaveUp(shared::AppContext& context);
    // A version read answered: slave ACCESS_SLAVE_NUM is recorded as found with its version.
    static void versionRead(shared::AppContext& context);

private:
    static void nextStep(shared::AppContext& context);
};

} // namespace mcu
