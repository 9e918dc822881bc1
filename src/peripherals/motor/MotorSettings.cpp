#include "peripherals/motor/MotorSettings.h"

#include "peripherals/motor/CompareEntry.h"
#include "peripherals/motor/MotorCommands.h"

namespace peripherals::motor {

namespace {

using M = shared::Module1;

void copy(M& m, const MotorSet& from, const MotorSet& to)
{
    m.*to.sleep = m.*from.sleep;
    m.*to.enable = m.*from.enable;
    m.*to.direction = m.*from.direction;
    m.*to.speed = m.*from.speed;
    m.*to.microStep = m.*from.microStep;
    m.*to.divideVal = m.*from.divideVal;
}

void readChoice(M& m, const PopupCommands& popup, int row)
{
    const PopupChoice* choice = popup.choice(row);
    if (choice && choice->value != PopupCommands::Keep)
        m.*popup.setting = choice->value;
}

} // namespace

const MotorSet& MotorSettings::working()
{
    static const MotorSet set = {&M::Sleep, &M::Enable,    &M::Direction,
                                 &M::Speed, &M::MicroStep, &M::DivideVal};
    return set;
}

const MotorSet* MotorSettings::saved(int motorRow)
{
    // By the row of the motor choice; row 0 is its heading.
    static const MotorSet sets[] = {
        {&M::Sleep_a, &M::Enable_a, &M::Direction_a, &M::Speed_a, &M::MicroStep_a, &M::DivideVal_a},
        {&M::Sleep_e, &M::Enable_e, &M::Direction_e, &M::Speed_e, &M::MicroStep_e, &M::DivideVal_e},
        {&M::Sleep_d, &M::Enable_d, &M::Direction_d, &M::Speed_d, &M::MicroStep_d, &M::DivideVal_d},
    };
    if (motorRow < 1 || motorRow > 3)
        return nullptr;
    return &sets[motorRow - 1];
}

void MotorSettings::store(M& m, int motorRow)
{
    if (const MotorSet* set = saved(motorRow))
        copy(m, working(), *set);
}

void MotorSettings::load(M& m, int motorRow)
{
    if (const MotorSet* set = saved(motorRow))
        copy(m, *set, working());
}

void MotorSettings::readDriverLines(M& m, const PanelReading& panel)
{
    m.Sleep = panel.sleepTicked ? 0 : 1;
    m.Enable = panel.enableTicked ? 0 : 1;
    if (panel.firstDirection)
        m.Direction = 0;
    else if (panel.secondDirection)
        m.Direction = 1;
}

void MotorSettings::readPanel(M& m, const PanelReading& panel)
{
    readDriverLines(m, panel);
    m.Speed = CompareEntry::compareValue(panel.periodText);
    readChoice(m, MotorCommands::microStep(), panel.microStepRow);
    readDivider(m, panel.dividerRow);
}

void MotorSettings::readDivider(M& m, int dividerRow)
{
    readChoice(m, MotorCommands::divider(), dividerRow);
}

} // namespace peripherals::motor
