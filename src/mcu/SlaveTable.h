#pragma once

#include "shared/Module1.h"

#include <array>

namespace mcu {

// One slave position behind a master: its select line and the handlers of its row on the MCU tab,
// whose controls are ui::McuPage::slaves[number].
struct Slave
{
    int number;
    int pin;                    // BCM pin of the select line (active low)
    const char* boxAction;      // "Slave No.n"'s Action
    const char* boxMouseEnter;  // and its MouseEnter
    const char* functionChange; // "Select Function"'s Change; its row is the function code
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
