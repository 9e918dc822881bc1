#pragma once

#include <QString>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace registers {

struct RegisterRow;

// The "REGs adr." tab: each register row's address-map box and address field, and the buttons
// under them. A row's board address reaches the rest of the program only as the caption of its
// select box on the "REGs" tab, which every writer here and elsewhere sets by relabelRow's rule.
class AddressMap
{
public:
    // The three commands of a row ("IREG_0A_adr_on", "_adr_off", "_adr_set").
    enum class Command
    {
        On,
        Off,
        Set
    };

    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // Box ticked: the field is enabled and the caption is "0x" and the field's text as it stands,
    // confirmed or not; box clear: the field is disabled, keeping its text, and the caption is the
    // box's own caption. Runs no handler.
    static void relabelRow(shared::AppContext& context, const RegisterRow& row);
    // Every row, 0x00 first.
    static void relabelAll(shared::AppContext& context);
    // A confirmed address, by the user or a replay: the field and the select box's caption take
    // it, whatever the map box shows. Runs no handler.
    static void showAddress(shared::AppContext& context, const RegisterRow& row, const QString& address);

    // TextField44_KeyDown .. TextField75_KeyDown: Return or Tab confirms the row's address.
    static bool addressKeyDown(shared::AppContext& context, const RegisterRow& row, const QString& key);
    // CheckBox73_Action .. CheckBox104_Action: a change of the box, by the user or by program.
    static void mapBoxAction(shared::AppContext& context, const RegisterRow& row);
    static void checkAll(shared::AppContext& context);    // PushButton23_Action, "Check all"
    static void clearChecks(shared::AppContext& context); // PushButton21_Action, "CLR check"
    static void clearValues(shared::AppContext& context); // PushButton22_Action, "CLR value"

    // The names recorded here, as the replays compare them.
    static QString command(const RegisterRow& row, Command command);
    static QString group();        // "REG_adr_panel_and_Push_0", the rows' own commands
    static QString clearCommand(); // "CLR_adr_IREG", recorded in clearGroup()
    static QString clearGroup();   // "REG_panel_and_Push_0", whose replay pushes "CLR value"
};

} // namespace registers
