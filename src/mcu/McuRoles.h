#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace kit {
class Control;
class HandlerTable;
class RadioButton;
} // namespace kit
namespace shared {
struct AppContext;
}
namespace ui {
struct McuPage;
struct WindowPages;
} // namespace ui

namespace mcu {

// One control's Enabled state as a role sets it: the control on the window's pages.
struct RoleEnable
{
    std::function<kit::Control*(const ui::WindowPages&)> control;
    bool enabled;
};

// What choosing one role radio does: its script row, the port C "Int." boxes it sets while it is
// really chosen, the Enabled states it always sets, and its own further steps.
struct Role
{
    const char* handler; // its Action handler's name
    kit::RadioButton* ui::McuPage::*control;
    const char* command;            // the role row; the replay turns this same radio on
    std::vector<int> interruptPins; // the PIO pins whose "Int." boxes it sets
    bool interruptValue;
    std::vector<RoleEnable> enables; // in order
    void (*ownSteps)(shared::AppContext& context, const Role& role);
    // Masters: the slave boxes before a finished scan with a port open, and after.
    bool boxesUnscanned = false;
    bool boxesScanned = false;
};

// The four role radios of the MCU tab. A run is harmless for a radio that is already on, off or
// disabled: only the radio really chosen records its row and touches the "Int." boxes; every run
// sets the Enabled states.
class McuRoles
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    static const std::vector<Role>& roles();
    // The role whose row has this command; nullptr when none.
    static const Role* byCommand(const QString& command);

    // A role radio's Action.
    static void choose(shared::AppContext& context, const Role& role);

private:
    static void masterSteps(shared::AppContext& context, const Role& role);
    static void slaveSteps(shared::AppContext& context, const Role& role);
    static void checkAnalogChannel(shared::AppContext& context);
};

} // namespace mcu
