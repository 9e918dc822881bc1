#pragma once

#include <QString>

#include <vector>

namespace kit {
class HandlerTable;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace registers {

struct RegisterRow;

// The "REGs" tab's 32 internal register rows as the user edits them: each row's value field
// (KeyDown) and select box (Action), one routine per family over the register row table.
class RegisterRows
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // Return or Tab ends an entry: a byte in two hex digits is recorded, anything else refused.
    static bool valueKeyDown(shared::AppContext& context, const RegisterRow& row, const QString& key);
    // A change of the box, by the user or by program: count, field enabling, recording.
    static void selectBoxAction(shared::AppContext& context, const RegisterRow& row);

    // The ticked rows' value fields, lowest row first: what a reading of IREG takes, each text
    // typed without Return through its Return first.
    static std::vector<kit::TextField*> tickedValueFields(const shared::AppContext& context);

    // A row's script name for `action` ("access_on", "access_off", "data_set"): "IREG_05_data_set".
    static QString command(const RegisterRow& row, const char* action);
};

} // namespace registers
