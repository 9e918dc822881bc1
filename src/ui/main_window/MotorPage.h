#pragma once

namespace kit {
class CheckBox;
class GroupBox;
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class Slider;
class TextField;
} // namespace kit

namespace ui {

// The controls of the "PWM / Motor" tab, as PwmMotorPageDesign.cpp makes them.
struct MotorPage
{
    kit::PushButton* execute = nullptr;          // "Execute"
    kit::PushButton* forcedStop = nullptr;       // "Forced stop"
    kit::PopupMenu* motor = nullptr;             // "Select Motor No."
    kit::PopupMenu* microStep = nullptr;         // "Micro Step"
    kit::PopupMenu* divider = nullptr;           // "DIV_NUM"
    kit::GroupBox* operatingState = nullptr;     // "Operating state"
    kit::CheckBox* sleep = nullptr;              // "Sleep"
    kit::CheckBox* enable = nullptr;             // "Enable"
    kit::GroupBox* direction = nullptr;          // "Direction of Rotation"
    kit::RadioButton* firstDirection = nullptr;  // "Left" ("Down" for motor Y)
    kit::RadioButton* secondDirection = nullptr; // "Right" ("Up" for motor Y)
    kit::GroupBox* pulseOutput = nullptr;        // "Pulse output control", captioned with the mode
    kit::RadioButton* continuous = nullptr;      // "Continue"
    kit::RadioButton* stepMode = nullptr;        // "Step"
    kit::TextField* period = nullptr;            // before "[OCR1A value]"
    kit::TextField* pulseWidth = nullptr;        // before "[OCR1B value]"
    kit::TextField* stepCount = nullptr;         // before "[Step]"
    kit::Slider* periodSlider = nullptr;         // OCR1A's
    kit::Slider* pulseWidthSlider = nullptr;     // OCR1B's
    kit::Label* cycleTime = nullptr;             // "Cycle time = xxxx[mS]"
    kit::Label* pulseTime = nullptr;             // "Pulse width = xxxx[mS]"
    kit::GroupBox* functionFrame = nullptr;      // "Selected function"
    kit::Label* selectedFunction = nullptr;      // in "Selected function", the chosen slaves' motor or PWM
    kit::TextField* duty = nullptr;              // after "Pulse duty"
    kit::GroupBox* distanceFromOrigin = nullptr; // "Distance from origin"
    kit::TextField* originDistance = nullptr;    // in "Distance from origin"
    kit::PushButton* setOrigin = nullptr;        // "Set origin"
};

} // namespace ui
