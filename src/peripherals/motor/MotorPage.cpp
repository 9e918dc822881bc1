#include "peripherals/motor/MotorPage.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "peripherals/motor/MotorCommands.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

namespace peripherals::motor {

namespace {

using shared::resolvedControl;

std::vector<const kit::Control*> switchControls(const kit::Form& f)
{
    std::vector<const kit::Control*> controls;
    for (const SwitchCommands& s : MotorCommands::switches())
        controls.push_back(&resolvedControl<kit::Control>(f, s.control));
    return controls;
}

} // namespace

MotorPage::MotorPage(const kit::Form& f)
    : execute(resolvedControl<kit::PushButton>(f, "PushButton5")),
      forcedStop(resolvedControl<kit::PushButton>(f, "PushButton3")),
      motor(resolvedControl<kit::PopupMenu>(f, "PopupMenu2")),
      microStep(resolvedControl<kit::PopupMenu>(f, "PopupMenu3")),
      divider(resolvedControl<kit::PopupMenu>(f, "PopupMenu4")),
      sleep(resolvedControl<kit::CheckBox>(f, "CheckBox1")),
      enable(resolvedControl<kit::CheckBox>(f, "CheckBox2")),
      firstDirection(resolvedControl<kit::RadioButton>(f, "RadioButton1")),
      secondDirection(resolvedControl<kit::RadioButton>(f, "RadioButton2")),
      continuous(resolvedControl<kit::RadioButton>(f, "RadioButton3")),
      stepMode(resolvedControl<kit::RadioButton>(f, "RadioButton4")), switches(switchControls(f)),
      period(resolvedControl<kit::TextField>(f, "TextField4")),
      pulseWidth(resolvedControl<kit::TextField>(f, "TextField81")),
      stepCount(resolvedControl<kit::TextField>(f, "TextField5")),
      periodSlider(resolvedControl<kit::Slider>(f, "Slider1")),
      pulseWidthSlider(resolvedControl<kit::Slider>(f, "Slider3")),
      cycleTime(resolvedControl<kit::Label>(f, "Label24")),
      pulseTime(resolvedControl<kit::Label>(f, "Label78")),
      selectedFunction(resolvedControl<kit::Label>(f, "Label21")),
      duty(resolvedControl<kit::TextField>(f, "TextField182")),
      originDistance(resolvedControl<kit::TextField>(f, "TextField188")),
      setOrigin(resolvedControl<kit::PushButton>(f, "PushButton47"))
{
}

// The command tables handed about are MotorCommands' own, so each is known by its address.
kit::PopupMenu& MotorPage::popup(const PopupCommands& p) const
{
    if (&p == &MotorCommands::motorChoice())
        return motor;
    if (&p == &MotorCommands::microStep())
        return microStep;
    return divider;
}

const kit::Control& MotorPage::switchControl(const SwitchCommands& s) const
{
    return *shared::heldFor(switches, MotorCommands::switches(), s);
}

kit::TextField& MotorPage::field(const FieldCommand& f) const
{
    switch (f.which) {
    case FieldCommand::Period:
        return period;
    case FieldCommand::PulseWidth:
        return pulseWidth;
    case FieldCommand::StepCount:
        break;
    }
    return stepCount;
}

kit::Slider* MotorPage::slider(const FieldCommand& f) const
{
    switch (f.which) {
    case FieldCommand::Period:
        return &periodSlider;
    case FieldCommand::PulseWidth:
        return &pulseWidthSlider;
    case FieldCommand::StepCount:
        break;
    }
    return nullptr;
}

const MotorPage& MotorPage::of(const shared::AppContext& c)
{
    return *c.motorPage;
}

} // namespace peripherals::motor
