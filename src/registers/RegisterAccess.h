#pragma once

#include <QStringList>

#include <array>
#include <vector>

namespace kit {
class CheckBox;
class HandlerTable;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace registers {

struct RegisterRow;

// The register tab below the rows: Execute, the write/read choice, "CLR check" and "CLR value".
class RegisterAccess
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static void execute(shared::AppContext& context);          // PushButton9_Action
    static void operationChanged(shared::AppContext& context); // PopupMenu12_Change
    static void clearChecks(shared::AppContext& context);      // PushButton10_Action
    static void clearValues(shared::AppContext& context);      // PushButton12_Action
    // The rows whose select box is checked, in row order.
    struct SelectedRow
    {
        const RegisterRow* row;
        kit::CheckBox* box;
    };
    static std::vector<SelectedRow> selectedRows(const shared::AppContext& context);
    // What Execute reads of the fields: each selected row's mapped address, and its value for a
    // write or for a read that compares with it.
    static std::vector<kit::TextField*> enteredFields(const shared::AppContext& context,
                                                      const std::vector<SelectedRow>& selected);

    // The script names of the write/read choice's items, in index order, and of the two clear
    // buttons: read by their recorders and by the register replayers alike.
    static constexpr std::array<const char*, 3> OperationCommands = {
        "Select_IREG_Operation", "IREG_operation_is_WR", "IREG_operation_is_RD"};
    static constexpr const char* ClearChecksCommand = "CLR_check_IREG";
    static constexpr const char* ClearValuesCommand = "CLR_value_IREG";
};

} // namespace registers
