#pragma once

#include <QString>

namespace peripherals::motor {

// The sleep, enable and direction lines of one motor driver, as a saved set holds them (0 or 1;
// sleep and enable active-low).
struct DriverLines
{
    int sleep = 0;
    int enable = 1;
    int direction = 0;
};

// The motor settings packet (twelve register pairs, without its trailer) and the stop packet.
class MotorPacket
{
public:
    struct Input
    {
        bool slaveRole = false; // "B0" to the selected slaves instead of "30"
        QString packetDigit;    // the next packet number, one hex digit
        int microStepCode = 0;  // c, 0-3, from the "Micro Step" row (0 for its heading)
        int clockSelect = 0;    // k, 0-5, the "DIV_NUM" row (0 for its heading)
        int mode = 2;           // 2 Continue, 3 Step, 0 neither
        int stepValue = 0;      // the step count less one
        int speed = 65535;      // OCR1A
        int speed2 = 65535;     // OCR1B
        DriverLines x, y, z;    // from the saved sets
    };

    static QString build(const Input& in);
    // Timer 1 left without a clock: the pulses stop, whatever Execute started.
    static QString stop(bool slaveRole, const QString& packetDigit);

    // Registers 0x35 and 0x36: micro-step bits and the three drivers' lines. Motors Y and Z share
    // one sleep bit, awake only while neither is asleep.
    static int driverRegister35(int microStepCode, const DriverLines& x);
    static int driverRegister36(const DriverLines& x, const DriverLines& y, const DriverLines& z);

    // A byte as two upper-case hex digits.
    static QString byteText(int value);
};

} // namespace peripherals::motor
