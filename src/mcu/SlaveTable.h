#pragma once

#include "shared/Module1.h"

#include <array>

namespace mcu {

// One slave position behind a master: its select line and the controls of its row on the MCU tab.
struct Slave
{
    int number;
    int pin;                   // BCM pin of the select line (active low)
    const char* box;           // "Slave No.n"
    const char* functionPopup; // "Select Function"; its row is the function code
    const char* versionLabel;  // the version the scan read, "X.X" before
    int shared::Module1::*detected;
    int maskBit;          // its bit in the mbed master's slave select mask
    const char* selectOn; // script commands of its box
    const char* selectOff;
};

// The eight slaves in slave order; every handler that walks the slaves walks this table.
class SlaveTable
{
public:
    static constexpr int Count = 8;

    static const std::array<Slave, Count>& slaves();
    static const Slave& slave(int number); // 0..7
    static bool detected(const shared::Module1& m, int number);
};

} // namespace mcu
