#pragma once

#include <memory>

namespace kit {
class CheckBox;
class Form;
class Listbox;
class PopupMenu;
class PushButton;
class TextArea;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace firmware {

// The controls of the "Firm." tab: the programmer and MCU choices, the command box and the output
// box, the update's command lines, the update button and the box that arms it. Resolved once when
// the window has been built; the page's handlers and its command use these.
struct FirmwarePage
{
    kit::PopupMenu& programmer; // PopupMenu40 "Select Firmware Writer"
    kit::PopupMenu& mcu;        // PopupMenu41 "Select MCU"
    kit::TextField& commandBox; // TextField219, the shell command Return or Tab runs
    kit::Listbox& commandLines; // Listbox6, the update's completed template lines
    kit::TextArea& output;      // TextArea2, the running command's output
    kit::PushButton& update;    // PushButton72 "Update Firm."
    kit::CheckBox& armUpdate;   // CheckBox134 "Enable「Update Firm.」button !"

    // A design name missing from the form fails here, with its name.
    explicit FirmwarePage(const kit::Form& form);

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const FirmwarePage& of(const shared::AppContext& context);
};

} // namespace firmware
