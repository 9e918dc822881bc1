#include "peripherals/motor/MotorPacket.h"

namespace peripherals::motor {

namespace {

QString command(bool slaveRole)
{
    return slaveRole ? QStringLiteral("B0") : QStringLiteral("30");
}

QString pair(int address, int value)
{
    return MotorPacket::byteText(address) + MotorPacket::byteText(value);
}

} // namespace

QString MotorPacket::byteText(int value)
{
    return QString::number(value & 0xFF, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

int MotorPacket::driverRegister35(int microStepCode, const DriverLines& x)
{
    return 0x20 + 8 * microStepCode + 2 * x.direction + x.sleep;
}

int MotorPacket::driverRegister36(const DriverLines& x, const DriverLines& y, const DriverLines& z)
{
    const int sharedSleep = (y.sleep == 1 && z.sleep == 1) ? 1 : 0;
    return 128 * x.enable + 64 * y.direction + 32 * sharedSleep + 16 * y.enable + 8 * z.direction +
           4 * z.enable;
}

QString MotorPacket::build(const Input& in)
{
    const int n = in.stepValue & 0xFFFF;
    const int ocr1b = in.speed2 & 0xFFFF;
    const int ocr1a = in.speed & 0xFFFF;
    // The "30" and "31" pairs are OCR1A's registers, not command bytes.
    return command(in.slaveRole) + in.packetDigit + QStringLiteral("B") +
           pair(0x35, driverRegister35(in.microStepCode, in.x)) +
           pair(0x36, driverRegister36(in.x, in.y, in.z)) + pair(0x37, in.mode) +
           pair(0x32, in.mode == 3 ? 0x08 : 0x00) + pair(0x38, n >> 8) + pair(0x39, n) +
           pair(0x4D, ocr1b >> 8) + pair(0x4E, ocr1b) + pair(0x30, ocr1a >> 8) + pair(0x31, ocr1a) +
           pair(0x33, 0x23) + pair(0x34, 0x18 + in.clockSelect);
}

QString MotorPacket::stop(bool slaveRole, const QString& packetDigit)
{
    // 0x32 takes the Continue value and 0x34 clock-select 0, whatever mode the page shows.
    return command(slaveRole) + packetDigit + QStringLiteral("2") + pair(0x32, 0x00) + pair(0x33, 0x03) +
           pair(0x34, 0x18);
}

} // namespace peripherals::motor
