#include "peripherals/motor/MotorChecks.h"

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
    const QString cr(QChar(13));
    switch (refusal) {
    case NoMotor:
        return QStringLiteral("Select Motor が選択されていません。") + cr +
               QStringLiteral("Select Motor を選択して再度実行して下さい。");
    case NoMicroStep:
        return QStringLiteral("Micro Step が選択されていません。") + cr +
               QStringLiteral("Micro Step を選択して再度実行して下さい。");
    case NoDivider:
        return QStringLiteral("DIV_NUM が選択されていません。") + cr +
               QStringLiteral("DIV_NUM を選択して再度実行して下さい。");
    case NoSlave:
        return QStringLiteral("アクセス先がスレーブMCUですが、MCUが1つも選択されていません。") + cr +
               QStringLiteral("スレーブMCUを1つ以上選択して再度実行して下さい。");
    case None:
        break;
    }
    return QString();
}

} // namespace peripherals::motor
