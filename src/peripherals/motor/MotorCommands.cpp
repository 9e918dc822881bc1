#include "peripherals/motor/MotorCommands.h"

#include "ui/main_window/MotorPage.h"

namespace peripherals::motor {

using P = ui::MotorPage;

const PopupChoice* PopupCommands::choice(int row) const
{
    if (row < 0 || row >= int(rows.size()))
        return nullptr;
    return &rows[size_t(row)];
}

int PopupCommands::rowOf(int value) const
{
    for (size_t r = 1; r < rows.size(); ++r)
        if (rows[r].value == value)
            return int(r);
    return 0;
}

QString MotorCommands::settingGroup()
{
    return QStringLiteral("PWM_panel_and_Push_0");
}
QString MotorCommands::sendGroup()
{
    return QStringLiteral("PWM_panel_and_Push_1");
}
QString MotorCommands::executeCommand()
{
    return QStringLiteral("Execute_Mot_PWM_setting");
}
QString MotorCommands::stopCommand()
{
    return QStringLiteral("CLR_Motor_setting");
}

const std::vector<SwitchCommands>& MotorCommands::switches()
{
    static const std::vector<SwitchCommands> table = {
        {"CheckBox1_Action", &P::sleep, nullptr, "Motor_Sleep_on", "Motor_Sleep_off"},
        {"CheckBox2_Action", &P::enable, nullptr, "Motor_Enable_on", "Motor_Enable_off"},
        // The commands name the radio, whatever its caption reads ("Down" and "Up" for motor Y).
        {"RadioButton1_Action", nullptr, &P::firstDirection, "Rotation_is_Left", ""},
        {"RadioButton2_Action", nullptr, &P::secondDirection, "Rotation_is_Right", ""},
        {"RadioButton3_Action", nullptr, &P::continuous, "Continue_mode_on", ""},
        {"RadioButton4_Action", nullptr, &P::stepMode, "Step_mode_on", ""},
    };
    return table;
}

const PopupCommands& MotorCommands::motorChoice()
{
    // Tracking, Elevation and Direction name the motors X, Y and Z; the value is the motor's row.
    static const PopupCommands table = {&P::motor,
                                        {{"Select_Motor", PopupCommands::Keep},
                                         {"Select_Tracking_Motor", 1},
                                         {"Select_Elevation_Motor", 2},
                                         {"Select_Direction_Motor", 3}},
                                        nullptr,
                                        false};
    return table;
}

const PopupCommands& MotorCommands::microStep()
{
    static const PopupCommands table = {&P::microStep,
                                        {{"Select_Micro_Step", PopupCommands::Keep},
                                         {"Micro_Step_is_4", 0},
                                         {"Micro_Step_is_8", 1},
                                         {"Micro_Step_is_16", 2},
                                         {"Micro_Step_is_32", 3}},
                                        &shared::Module1::MicroStep,
                                        false};
    return table;
}

const PopupCommands& MotorCommands::divider()
{
    static const PopupCommands table = {&P::divider,
                                        {{"Select_DIV_NUM", PopupCommands::Keep},
                                         {"DIV_NUM_is_1", 1},
                                         {"DIV_NUM_is_8", 8},
                                         {"DIV_NUM_is_64", 64},
                                         {"DIV_NUM_is_256", 256},
                                         {"DIV_NUM_is_1024", 1024}},
                                        &shared::Module1::DivideVal,
                                        true};
    return table;
}

const std::vector<FieldCommand>& MotorCommands::fields()
{
    static const std::vector<FieldCommand> table = {
        {FieldCommand::Period, "TextField4_KeyDown", &P::period, "OCR1A_for_Motor_PWM_set", &P::periodSlider,
         "Slider1_MoveEnded"},
        {FieldCommand::PulseWidth, "TextField81_KeyDown", &P::pulseWidth, "OCR1B_for_Motor_PWM_set",
         &P::pulseWidthSlider, "Slider3_MoveEnded"},
        {FieldCommand::StepCount, "TextField5_KeyDown", &P::stepCount, "MOTOR_step_count", nullptr, nullptr},
    };
    return table;
}

const FieldCommand& MotorCommands::field(FieldCommand::Which which)
{
    return fields()[size_t(which)];
}

} // namespace peripherals::motor
