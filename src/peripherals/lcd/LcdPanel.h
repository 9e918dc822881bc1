#pragma once

#include "peripherals/lcd/LcdCommands.h"

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace peripherals::lcd {

// The LCD tab's handlers: the seven cursor and character senders on one routine, the type and
// cursor-setting popups on another, the edit mode, and the read-outs' key handlers.
class LcdPanel
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // One press of a sender: bounds, move, redraw, command byte and address, recording, slave
    // check, tick mark, then the request when the edit mode (or the button) sends.
    static void press(shared::AppContext& context, const LcdCommands::Sender& sender);

    static void typeChanged(shared::AppContext& context);     // PopupMenu49_Change
    static void cursorChanged(shared::AppContext& context);   // PopupMenu59_Change
    static void editModeChanged(shared::AppContext& context); // PopupMenu62_Change

    enum EditMode
    {
        TitleMode = 0,
        SetImmediately = 1,
        MoveThenSet = 2
    };
    static int editMode(const shared::AppContext& context);
};

} // namespace peripherals::lcd
