#pragma once

namespace app {
struct AppContext;
}

namespace transport {

// Where an accepted read reply goes: the register rows of the register tab's read (copied or
// compared, then the verdict), and the version label for the version probe.
class ReadDelivery
{
public:
    // Hands the data bytes out to the selected register rows in the chosen compare mode; true
    // when a comparison failed.
    static bool compareRegisters(app::AppContext& context);
    // Closes the register read: PASS/FAIL and the received data into its script row, the fail
    // count, and the register tab's Execute free again.
    static void verdict(app::AppContext& context, bool compareFailed);
    static void showVersion(app::AppContext& context);

    static constexpr const char* RegisterExecuteCommand = "Execute_IREG_ACCSESS";

private:
    static int verdictRow(app::AppContext& context);
};

} // namespace transport
