#pragma once

#include <QString>

namespace peripherals::motor {

// What Execute needs chosen before it sends, and the slave selection both senders need.
class MotorChecks
{
public:
    enum Refusal
    {
        None,
        NoMotor,
        NoMicroStep,
        NoDivider,
        NoSlave
    };

    struct Situation
    {
        int motorRow = 0;     // "Select Motor No."
        int microStepRow = 0; // "Micro Step"
        int dividerRow = 0;   // "DIV_NUM"
        int pinMapMode = 0;   // 2 "Motor only" needs a motor and a micro-step choice
        bool slaveRole = false;
        int selectedSlaves = 0;
    };

    // The first check that fails, in the order the user meets them.
    static Refusal execute(const Situation& s);
    static bool slavesMissing(bool slaveRole, int selectedSlaves) { return slaveRole && selectedSlaves == 0; }
    static QString message(Refusal refusal);
};

} // namespace peripherals::motor
