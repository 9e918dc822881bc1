#pragma once

namespace app {
struct AppContext;
}

namespace mcu {

// Hands the outcome of a slave scan's request back to the scan: each outcome marks the stage
// answered and pushes "Scan Slave", which takes the next step at once.
class ScanReplies
{
public:
    static void writeAnswered(app::AppContext& context);
    // The request was finally rejected or timed out: a read step passes its slave over.
    static void gaveUp(app::AppContext& context);
    // A version read answered: slave ACCESS_SLAVE_NUM is recorded as found with its version.
    static void versionRead(app::AppContext& context);

private:
    static void nextStep(app::AppContext& context);
};

} // namespace mcu
