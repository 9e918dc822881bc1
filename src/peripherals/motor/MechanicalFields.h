#pragma once

#include <QString>

#include <vector>

namespace kit {
class Form;
class HandlerTable;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace peripherals::motor {

// One value field of the mechanical settings window, the command its accepted entry records, and,
// for a step angle or gear ratio, the motor's final step angle label and the two fields it is the
// product of.
struct MechanicalField
{
    const char* field;
    const char* command;
    const char* label; // nullptr for a travel field
    const char* angleField;
    const char* ratioField;
};

// The mechanical settings window's nine fields: checks on Return or Tab, the final step angle, and
// a row appended to the main window's script.
class MechanicalFields
{
public:
    static const std::vector<MechanicalField>& fields();

    static void bind(kit::HandlerTable& table, shared::AppContext& context);
    // The window's own controls are in `window`; the script list is the main window's.
    static bool keyDown(shared::AppContext& context, kit::Form& window, const MechanicalField& field,
                        const QString& key);
};

} // namespace peripherals::motor
