#pragma once

#include <QString>

namespace script::interpreter {

// The interpreter's own messages: a next-value assignment whose destination row expects the other
// form of value.
class InterpreterTexts
{
public:
    // A whole register (decimal) aimed at a row whose Val1 is hex of some bit width.
    static QString decimalIntoHexMessage();
    // One byte (two hex digits) aimed at a row whose Val1 is not an 8-bit hex value.
    static QString hexIntoDecimalMessage();
};

} // namespace script::interpreter
