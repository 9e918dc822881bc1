#pragma once

#include "registers/RegisterRowTable.h"

#include <array>
#include <memory>

namespace kit {
class CheckBox;
class Form;
class Label;
class PopupMenu;
class PushButton;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace registers {

// The controls of the "REGs" tab's internal register rows and of the buttons and choices that act
// on them, which the register handlers own, and the tab's shortcuts to the peripheral tabs.
// Resolved once when the window has been built.
struct RegisterPage
{
    struct Row
    {
        kit::TextField& value; // TextField9 .. TextField40 (row 0x05: TextField14)
        kit::CheckBox& select; // CheckBox15 .. CheckBox46; its caption is the row's board address
    };
    // The shortcut buttons, left to right as they follow the switch.
    enum Shortcut
    {
        SpiShortcut,
        AdcShortcut,
        PwmShortcut,
        ShortcutCount
    };
    std::array<Row, RegisterRowTable::Count> rows; // in row order, 0x00 first

    kit::PushButton& execute;     // PushButton9 "Execute"
    kit::PopupMenu& operation;    // PopupMenu12 "Select : W/R"
    kit::PushButton& clearChecks; // PushButton10 "CLR check"
    kit::PushButton& clearValues; // PushButton12 "CLR value"
    kit::PushButton& checkAll;    // PushButton45 "Check all"
    kit::PopupMenu& compareMode;  // PopupMenu45 "Compare mode"
    kit::Label& selectedCount;    // Label50, after "Selected CIREGs :"
    kit::CheckBox& shortcutSwitch; // CheckBox138 "Enable button"
    // PushButton83 "SPI/I2C", PushButton82 "ADC", PushButton26 "PWM"
    std::array<kit::PushButton*, ShortcutCount> shortcuts;

    kit::PushButton& shortcut(Shortcut s) const { return *shortcuts[std::size_t(s)]; }

    const Row& row(const RegisterRow& r) const { return rows[std::size_t(r.index)]; }

    // A design name missing from the form fails here, with its name.
    explicit RegisterPage(const kit::Form& form);

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const RegisterPage& of(const shared::AppContext& context);
};

} // namespace registers
