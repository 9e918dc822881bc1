#pragma once

#include <memory>
#include <vector>

namespace kit {
class CheckBox;
class Control;
class Form;
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class Slider;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace peripherals::motor {

struct FieldCommand;
struct PopupCommands;
struct SwitchCommands;

// The controls of the "PWM / Motor" tab that its handlers read and set: Execute and Forced stop,
// the choice popups, the driver boxes and radios, the three decimal fields with the two compare
// sliders, the read-outs, the selected function and the distance-from-origin entry the mechanical
// settings window enables. Resolved once when the window has been built.
struct MotorPage
{
    kit::PushButton& execute;          // PushButton5 "Execute"
    kit::PushButton& forcedStop;       // PushButton3 "Forced stop"
    kit::PopupMenu& motor;             // PopupMenu2 "Select Motor No."
    kit::PopupMenu& microStep;         // PopupMenu3 "Micro Step"
    kit::PopupMenu& divider;           // PopupMenu4 "DIV_NUM"
    kit::CheckBox& sleep;              // CheckBox1 "Sleep"
    kit::CheckBox& enable;             // CheckBox2 "Enable"
    kit::RadioButton& firstDirection;  // RadioButton1 "Left" ("Down" for motor Y)
    kit::RadioButton& secondDirection; // RadioButton2 "Right" ("Up" for motor Y)
    kit::RadioButton& continuous;      // RadioButton3 "Continue"
    kit::RadioButton& stepMode;        // RadioButton4 "Step"
    // The boxes and radios that record, in MotorCommands::switches() order.
    std::vector<const kit::Control*> switches;
    kit::TextField& period;         // TextField4, before "[OCR1A value]"
    kit::TextField& pulseWidth;     // TextField81, before "[OCR1B value]"
    kit::TextField& stepCount;      // TextField5, before "[Step]"
    kit::Slider& periodSlider;      // Slider1, OCR1A's
    kit::Slider& pulseWidthSlider;  // Slider3, OCR1B's
    kit::Label& cycleTime;          // Label24 "Cycle time = xxxx[mS]"
    kit::Label& pulseTime;          // Label78 "Pulse width = xxxx[mS]"
    kit::Label& selectedFunction;   // Label21 in "Selected function", the chosen slaves' motor or PWM
    kit::TextField& duty;           // TextField182, after "Pulse duty"
    kit::TextField& originDistance; // TextField188, in "Distance from origin"
    kit::PushButton& setOrigin;     // PushButton47 "Set origin"

    // A design name missing from the form fails here, with its name.
    explicit MotorPage(const kit::Form& form);

    // The controls of a row of the page's command tables themselves.
    kit::PopupMenu& popup(const PopupCommands& popup) const;
    const kit::Control& switchControl(const SwitchCommands& control) const;
    kit::TextField& field(const FieldCommand& field) const;
    kit::Slider* slider(const FieldCommand& field) const; // nullptr for the step count

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const MotorPage& of(const shared::AppContext& context);
};

} // namespace peripherals::motor
