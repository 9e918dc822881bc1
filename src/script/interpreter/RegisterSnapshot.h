#pragma once

#include "script/interpreter/ScriptCommand.h"

#include <QString>

#include <array>

namespace script::interpreter {

// The registers as the interpreter sees them for one row: taken from the window when "Play No
// Push" is pushed, before any command is looked at, and gone when the row is done.
struct RegisterSnapshot
{
    static constexpr int Registers = 5; // TREG0-TREG3, MREG
    static constexpr int IregRows = 32;

    quint32 failCount = 0;
    std::array<int, 4> width{};          // width choice indexes of TREG0-TREG3, as stored
    std::array<quint32, Registers> value{}; // TREG0-TREG3, MREG
    quint32 ireg = 0;                    // the selected internal registers read as one number

    // The value an operand names; the fail count for FailCount, 0 for Zero and None.
    quint32 operand(Operand operand) const;

    // A decimal text as an unsigned 32-bit register value: the number the text starts with, the
    // fraction cut off; below 0 reads as 0 and above 4294967295 as 4294967295.
    static quint32 unsignedValue(const QString& text);
    static quint32 unsignedValue(double value);

    // The leading hexadecimal digits of a text (blanks before them skipped); 0 when there are none.
    static quint64 hexValue(const QString& text);

    // The selected internal register value: `countText` is the selected-row count as shown; the
    // first `count` checked rows, lowest first, give the bytes from the most significant down.
    // Only a count of 1, 2 or 4 makes a value; any other count gives 0.
    static quint32 selectedIreg(const QString& countText, const std::array<bool, IregRows>& checked,
                                const std::array<QString, IregRows>& valueTexts);

    // A raised count stays at the largest value rather than wrapping to 0.
    static quint32 raised(quint32 count);
};

} // namespace script::interpreter
