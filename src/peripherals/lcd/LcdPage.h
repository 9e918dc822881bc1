#pragma once

#include "peripherals/lcd/LcdCommands.h"
#include "peripherals/lcd/LcdCursor.h"

#include <array>
#include <memory>
#include <vector>

namespace kit {
class Control;
class Form;
class Listbox;
class PopupMenu;
class PushButton;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace peripherals::lcd {

// The controls of the "LCD" tab: the type, cursor-setting and edit-mode popups, the seven senders,
// the character list and its load button, the cursor read-outs and the 80 cells. Resolved once
// when the window has been built; the LCD handlers and whoever drives the tab use these.
struct LcdPage
{
    static constexpr std::size_t CellCount = LcdCursor::GridRows * LcdCursor::GridColumns;

    kit::PopupMenu& type;                         // PopupMenu49, the display type
    kit::PopupMenu& cursorSetting;                // PopupMenu59, cursor on / off / blink
    kit::PopupMenu& editMode;                     // PopupMenu62, the cursor edit mode
    std::vector<kit::PushButton*> senderButtons;  // in LcdCommands::senders() order
    kit::PushButton& setCursor;                   // PushButton44 "Set cursor"
    kit::PushButton& loadCharacters;              // PushButton41 "Load char."
    kit::Listbox& characters;                     // Listbox4, the character list
    kit::TextField& cursorX;                      // TextField180
    kit::TextField& cursorY;                      // TextField181
    std::array<kit::TextField*, CellCount> cells; // row by row, as LcdCommands names them
    std::vector<kit::Control*> wideOnly;          // as LcdCommands::wideOnlyControls() lists them

    // A design name missing from the form fails here, with its name.
    explicit LcdPage(const kit::Form& form);

    kit::PushButton& button(const LcdCommands::Sender& sender) const;
    kit::TextField& cell(int index) const { return *cells.at(std::size_t(index)); } // 0..79

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const LcdPage& of(const shared::AppContext& context);
};

} // namespace peripherals::lcd
