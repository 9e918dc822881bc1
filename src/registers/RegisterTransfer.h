#pragma once

#include "registers/TransferRules.h"

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace registers {

// The source choice ("Source") of the "REGs" tab: choosing a source copies it into the
// destination chosen beside it ("Distination"), records the choice and returns the popup to its
// heading, so the same choice is a change again next time. The return to the heading runs the
// handler once more (source 0), which refits a TREG destination and records "Select_source_TREGx".
// Nothing is sent to the board.
class RegisterTransfer
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void sourceChange(shared::AppContext& context); // PopupMenu74_Change

    // One transfer between destination index d and source index s as dispatched; a width that
    // does not fit the selected rows shows the mismatch message and changes nothing.
    static void run(shared::AppContext& context, TransferRules::Transfer transfer, int d, int s);

    // The 32 internal register rows as they stand: ticked boxes and value texts.
    static std::array<TransferRow, TransferRules::Rows> rows(const shared::AppContext& context);
};

} // namespace registers
