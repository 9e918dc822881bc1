#pragma once

#include <QList>
#include <QString>

namespace registers {

// The register tab's Execute as a plain function: the selected rows, in row order, become one
// write or one read request for the board or for the selected slaves, or the first refusal.
class RegisterRequest
{
public:
    enum Operation { NoOperation = 0, Write = 1, Read = 2 }; // the write/read choice's index

    // The refusals in the order they are checked.
    enum class Refusal {
        None,
        NoOperation,     // a: "Select : W/R" is shown
        NoSlaveToWrite,  // b: slave role, write, no slave selected
        SlaveCountRead,  // c: slave role, read, not exactly one slave selected
        NoRegister,      // d: no row selected
        TooManyRegisters,// e: more than 16 rows selected
        NotAByte,        // f: a selected row to write does not hold two hex digits
        NotAnAddress,    // g: a selected row's address (the caption after "0x") is not two hex digits
    };

    struct Row
    {
        bool selected = false;
        QString caption; // the select box's caption: "0x" and the row's board address
        QString value;   // the value field's text
    };

    struct Input
    {
        int operation = NoOperation;
        bool slaveRole = false;   // "Slave MCU ( AVR )"
        int selectedSlaves = 0;   // Module1.SELECT_SLAVE_COUNT
        QString packetDigit;      // PacketArea::nextPacket
        QList<Row> rows;          // in row order, 0x00 first (unselected rows may be left out)
    };

    struct Result
    {
        Refusal refusal = Refusal::None;
        QString request;
        int registers = 0;        // rows in the request
    };

    static constexpr int MaxRegisters = 16;

    static Result build(const Input& input);
    static QString message(Refusal refusal, int selectedSlaves);
    // Exactly two hex digits, either case.
    static bool isHexByte(const QString& text);
};

} // namespace registers
