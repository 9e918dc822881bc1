#pragma once

#include <QString>

namespace registers {

// A byte typed into a register value field, as it stands when the user ends the entry with Return
// or Tab: one character gets a leading "0", and what is then not two hex digits is refused.
class HexByteEntry
{
public:
    struct Result
    {
        QString text;  // the field's text after the entry: padded, never cut, never case-changed
        bool accepted; // two hex digits, either letter case
    };

    static Result check(const QString& text);

    // Return (13) and Tab (9) end an entry; every other key is left to the field.
    static bool endsEntry(const QString& key);

    static QString rejectedMessage();

    // The one digit rule of every two-hex-digit entry: 0-9, A-F, a-f.
    static bool isHexDigit(char32_t c);
};

} // namespace registers
