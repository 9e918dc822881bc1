#include "peripherals/motor/MotorChecks.h"

#include "peripherals/SlaveCheck.h"

namespace peripherals::motor {

namespace {
constexpr int MotorOnly = 2;
}

MotorChecks::Refusal MotorChecks::execute(const Situation& s)
{
    if (s.motorRow == 0 && s.pinMapMode == MotorOnly)
        return NoMotor;
    if (s.microStepRow == 0 && s.pinMapMode == MotorOnly)
        return NoMicroStep;
    if (s.dividerRow == 0)
        return NoDivider;
    if (slavesMissing(s.slaveRole, s.selectedSlaves))
        return NoSlave;
    return None;
}

QString MotorChecks::message(Refusal refusal)
{
    switch (refusal) {
    case NoMotor:
        return SlaveCheck::notChosenMessage(QStringLiteral("Select Motor"));
    case NoMicroStep:
        return SlaveCheck::notChosenMessage(QStringLiteral("Micro Step"));
    case NoDivider:
        return SlaveCheck::notChosenMessage(QStringLiteral("DIV_NUM"));
    case NoSlave:
        return SlaveCheck::message();
    case None:
        break;
    }
    return QString();
}

} // namespace peripherals::motor
