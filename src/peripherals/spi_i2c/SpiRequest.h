#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace peripherals::spi_i2c {

// The "SPI / I2C" tab's Execute as a plain function: the tab's settings become one write request
// that sets up the board's SPI or I2C interface (registers 0x70-0x7F), led by the data bytes when
// the tab supplies them, or the first refusal.
class SpiRequest
{
public:
    // The refusals in the order they are checked.
    enum class Refusal
    {
        None,
        NoSlave,         // slave role, no slave selected
        NoClock,         // "Select frequency"
        NoStartRegister, // "Start IREG No."
        NoCount,         // "Trans. count"
        NotAByte,        // a data field to send does not hold two hex digits
        AddressRange,    // I2C: the slave address is above 7F
        AddressNotHex,   // I2C: the slave address is not hex digits
    };

    // What the function label says; anything else builds no request.
    static QString spiFunction(); // "「SPI」 function"
    static QString i2cFunction(); // "「I2C」 function"

    struct Input
    {
        QString function;       // SpiPage::busFunction
        bool slaveRole = false; // "Slave MCU ( AVR )"
        int selectedSlaves = 0; // Module1.SELECT_SLAVE_COUNT
        QString packetDigit;    // the next packet number
        // Popup indexes as they stand; an index outside a popup's items counts as its heading.
        int clock = 0;         // "Select frequency"
        int operation = 0;     // "Operation": 1 "Write" sets the address's top bit
        int startRegister = 0; // "Start IREG No.": IREG[k] at k + 1
        int count = 0;         // "Trans. count": n data bytes at n
        bool msbFirst = true;
        bool polarityRise = true, polarityFall = false;
        bool phaseLatch = true, phaseSetup = false;
        bool thisPanel = true; // "Set IREG by this pannel": the data fields go into the request
        QStringList labels;    // "0x" and the register each data field fills
        QStringList fields;    // the data bytes, byte 0 first
        QString address;       // "Slave address (Used for I2C)"
        // Bits of the SPI control value that are not settings: SPE and MSTR for the tab; a caller
        // that also wants the SPI interrupt adds SPIE.
        int controlBase = 0x50;
    };

    struct Result
    {
        Refusal refusal = Refusal::None;
        QString request; // empty when refused, and when the function label names no interface
    };

    // One row of the clock popup: the SPI rate bits and the I2C clock value it stands for.
    struct Clock
    {
        int spr1, spr0, spi2x;
        int i2c; // register 0x7B
    };
    // By the clock popup's index; row 0 is the heading, which never reaches the board.
    static const QList<Clock>& clocks();

    static Result build(const Input& input);
    static QString message(Refusal refusal);

    // What the tab shows in the RX field while it builds: "&h" and the character code, in hex,
    // of each character of the slave address text.
    static QString addressTrace(const QString& address);
};

} // namespace peripherals::spi_i2c
