#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace mcu {

// "Scan Slave": each push takes one step of the scan and sends its one request; the receiver and
// the transaction timer push it again after each outcome (ScanReplies), so the scan
// moves on one step per answer or time-out until the end step.
class SlaveScan
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void push(shared::AppContext& context); // "Scan Slave"

private:
    static void startOver(shared::AppContext& context);
    // `afterSteps`: the scan sent its own steps, rather than a finished scan only ending again.
    static void endStep(shared::AppContext& context, bool afterSteps);
};

} // namespace mcu
