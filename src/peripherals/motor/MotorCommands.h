#pragma once

#include "shared/Module1.h"

#include <QString>

#include <vector>

namespace kit {
class CheckBox;
class PopupMenu;
class RadioButton;
class Slider;
class TextField;
} // namespace kit
namespace ui {
struct MotorPage;
}

namespace peripherals::motor {

// A box or radio of the page and the commands its Action records: `on` when it became ticked or
// selected, `off` when it became unticked ("" for a radio: one losing the selection records nothing).
struct SwitchCommands
{
    const char* handler; // its Action handler's name
    // The page's box or radio it is.
    kit::CheckBox* ui::MotorPage::*box;
    kit::RadioButton* ui::MotorPage::*radio;
    const char* on;
    const char* off;
};

// One row of a choice popup: the command recorded for it, and the setting value it stands for
// (Keep for the heading row, which leaves the setting as it is).
struct PopupChoice
{
    const char* command;
    int value;
};

struct PopupCommands
{
    static constexpr int Keep = -1;

    kit::PopupMenu* ui::MotorPage::*control;
    std::vector<PopupChoice> rows;
    int shared::Module1::*setting; // what a choice writes; nullptr for the motor choice
    bool rewritesPulseWidth;       // the divider also changes the pulse width read-out

    // The row's choice; nullptr for no row or one past the table.
    const PopupChoice* choice(int row) const;
    // The row whose value is `value` (the heading when none has it).
    int rowOf(int value) const;
};

// A decimal entry field of the page and the command its Return or Tab records. The two compare
// fields move their slider (65535 minus the value), whose moves by the user record the same command;
// the step count field has none.
struct FieldCommand
{
    enum Which
    {
        Period,
        PulseWidth,
        StepCount
    };

    Which which;
    const char* handler; // its KeyDown handler's name
    kit::TextField* ui::MotorPage::*control;
    const char* command;
    kit::Slider* ui::MotorPage::*slider; // nullptr for the step count
    const char* sliderHandler;           // the slider's MoveEnded handler; nullptr for the step count
};

// The "PWM / Motor" page's command names, one table per family, read by the page's recorders and
// by the replayers that restore or press its controls.
class MotorCommands
{
public:
    static QString settingGroup(); // rows that restore a control, sending nothing
    static QString sendGroup();    // rows that press Execute or Forced stop again
    static QString executeCommand();
    static QString stopCommand();

    static const std::vector<SwitchCommands>& switches();

    static const PopupCommands& motorChoice(); // "Select Motor No."
    static const PopupCommands& microStep();   // "Micro Step"
    static const PopupCommands& divider();     // "DIV_NUM"

    static const std::vector<FieldCommand>& fields();
    static const FieldCommand& field(FieldCommand::Which which);
};

} // namespace peripherals::motor
