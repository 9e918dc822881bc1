#pragma once

#include <QString>

#include <array>

namespace mcu {

// The ten functions a slave board can serve, in the rows of every slave function popup (and of
// the stand-alone pin-map popups): the row is the function index.
class SlaveFunctions
{
public:
    static constexpr int Count = 10;

    // Functions that must not take transfers together: a motor beside a partner of the motor, an
    // SPI kind beside an I2C kind.
    enum class MotorSide
    {
        None,
        Motor,
        Partner
    };
    enum class BusSide
    {
        None,
        Spi,
        I2c
    };
    // What the PWM / Motor and SPI / I2C panels show for a function ("Selected function").
    enum class MotorClass
    {
        None,
        Motor,
        Pwm
    };
    enum class BusClass
    {
        None,
        Spi,
        I2c
    };

    struct Function
    {
        int index;
        const char* item; // the popup row
        const char* stem; // script command without its "_AVR_S<n>" / "_AVR_M" / "_ARM_M" tail
        MotorSide motorSide;
        BusSide busSide;
        MotorClass motorClass; // MotorPage::selectedFunction
        BusClass busClass;     // SpiPage::busFunction
    };

    static const std::array<Function, Count>& functions();
    // nullptr for an index outside 0-9 (a popup without a selection).
    static const Function* function(int index);

    // The popup row's script command for one slave: stem + "_AVR_S" + slave.
    static QString slaveCommand(int index, int slave);

    // How many ticked slaves hold each function.
    using Tally = std::array<int, Count>;
    static void count(Tally& tally, int index); // an index outside 0-9 counts nowhere

    enum class Conflict
    {
        None,
        MotorClash,
        BusClash
    };
    // The motor test first; only one verdict per tally.
    static Conflict verdict(const Tally& tally);
    static QString message(Conflict conflict);
};

} // namespace mcu
