#pragma once

#include "registers/OperationTable.h"

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace registers {

// The operation choice ("Select : Operation") of the "REGs" tab: one choice computes one register from the
// values shown, records the operation, shows its result in the script row it belongs to, brings
// every TREG's bytes in step with its decimal field and returns the popup to its heading. Nothing
// is sent to the board.
class RegisterOperations
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void operationChange(shared::AppContext& context); // PopupMenu76_Change

    // The four TREG values as an operation takes them: each as the register holds it
    // (TempRegisters::value), whatever text its decimal field shows.
    static std::array<quint32, 4> operands(const shared::AppContext& context);
    // Every TREG's byte fields from its decimal field by its own width; each decimal text becomes
    // the register's last accepted text.
    static void refreshAll(shared::AppContext& context);
};

} // namespace registers
