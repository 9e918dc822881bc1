#pragma once

#include <QString>

#include <array>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace peripherals::motor {

struct MechanicalWindow;
class Window2;

// One value field of the mechanical settings window, the command its accepted entry records, and,
// for a step angle or gear ratio, the motor's final step angle label and the two fields it is the
// product of.
struct MechanicalField
{
    const char* handler; // its KeyDown handler's name
    int index;           // its place in MechanicalWindow::fields
    const char* command;
    int motor; // whose final step angle it takes part in; -1 for a travel field
};

// The mechanical settings window's nine fields: checks on Return or Tab, the final step angle, and
// a row appended to the main window's script.
class MechanicalFields
{
public:
    static constexpr int Count = 9;

    static const std::array<MechanicalField, Count>& fields();

    // The handlers of `window`'s fields, which reach its controls once it is built.
    static void bind(kit::HandlerTable& table, shared::AppContext& context, const Window2& window);
    // The window's own controls are in `window`; the script list is the main window's.
    static bool keyDown(shared::AppContext& context, const MechanicalWindow& window,
                        const MechanicalField& field, const QString& key);
};

} // namespace peripherals::motor
