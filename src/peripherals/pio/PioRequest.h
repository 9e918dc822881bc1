#pragma once

#include "peripherals/pio/PinRowTable.h"
#include "peripherals/pio/PortTable.h"

#include <QString>

#include <array>

namespace peripherals::pio {

// The "PIO" tab's two packets as plain functions: Execute's port I/O write (edit masks,
// data-direction and port bytes of ports B, C and D) and Set Int.'s interrupt set-up (settling
// codes and interrupt pin masks).
class PioRequest
{
public:
    // What one direction popup row stands for on the board.
    struct DirectionBits
    {
        int direction; // 1: output
        int port;      // output level, or the pull-up of an input
    };

    // By popup row: "In(P up)", "In", "Out(L)", "Out(H)", "Out(X)". "Out(X)" (a pin the pin map
    // lends to a board function) is left an input without pull-up, so the function drives it.
    static const std::array<DirectionBits, 5>& directions();
    // A row outside the popup (none chosen) carries neither bit.
    static DirectionBits directionBits(int index);

    // One pin as its controls stand. Enabled states play no part in either packet.
    struct Pin
    {
        bool edited = false;    // the edit box's Value
        int direction = 0;      // the direction popup's row
        bool interrupt = false; // the "Int." box's Value
    };

    struct Input
    {
        bool slaveRole = false;                       // "Slave MCU ( AVR )"
        int selectedSlaves = 0;                       // Module1.SELECT_SLAVE_COUNT
        QString packetDigit;                          // PacketArea::nextPacket
        std::array<Pin, PinRowTable::Count> pins{};   // in pin table order, PB7 first
        std::array<int, PortTable::Count> settling{}; // settling popup rows, B, C, D
    };

    // One port's three Execute values, each 0..255.
    struct PortBytes
    {
        int mask = 0;
        int direction = 0;
        int port = 0;
        bool operator==(const PortBytes&) const = default;
    };

    static PortBytes encode(const Input& input, int port);
    static int interruptMask(const Input& input, int port);

    // A byte as the packets carry it: two upper-case hex digits, "00" .. "FF".
    static QString hexByte(int value);

    struct Result
    {
        bool refused = false; // slave role with no slave selected
        QString request;      // without its trailer; empty when refused
    };

    // Execute: nine pairs, masks, then directions, then ports, each B, C, D.
    static Result execute(const Input& input);
    // Set Int.: six pairs, settling codes then interrupt masks. Never refused: with no slave
    // selected the slave role still addresses the slaves.
    static QString setInterrupt(const Input& input);
    // Execute's refusal, the register tab's own word for the same fault.
    static QString refusalMessage();

private:
    static QString head(const Input& input, int pairs);
};

} // namespace peripherals::pio
