#pragma once

#include <QList>

namespace shared {
struct AppContext;
}

namespace registers {

// Where an accepted read reply of the register tab's own read goes: the register rows (copied or
// compared), then the verdict.
class ReadDelivery
{
public:
    // The reply handed over by the transport, its bytes as judged (the trailer last): compared,
    // then closed with its verdict.
    static void deliver(shared::AppContext& context, const QList<int>& bytes);
    // Hands the bytes out to the selected register rows, one each in row order, in the chosen
    // compare mode; true when a comparison failed.
    static bool compareRegisters(shared::AppContext& context, const QList<int>& bytes);
    // Closes the register read: PASS/FAIL and the received data into its script row, the fail
    // count, and the register tab's Execute free again. A read the user sent during a play has
    // no script row and counts in no fail count.
    static void verdict(shared::AppContext& context, bool compareFailed);

    static constexpr const char* RegisterExecuteCommand = "Execute_IREG_ACCSESS";

private:
    static int verdictRow(shared::AppContext& context);
};

} // namespace registers
