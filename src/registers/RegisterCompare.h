#pragma once

#include <QString>

namespace registers {

// The register read-back compare: what a received byte does to a selected register row in each
// compare mode, and the verdict's fail count. IREG is the received byte, CIREG the row's value
// field.
class RegisterCompare
{
public:
    enum class Action
    {
        Copy,    // the field takes the received text, in black
        Holds,   // the comparison holds: blue
        Fails,   // the comparison fails: red, and the compare counts as failed
        Nothing, // no mode chosen: the row is left alone
    };

    // How a row compares in the modes =, > and <: row 0x00 by value, the other rows by text.
    // The modes >= and <= compare by value on every row.
    enum class Form
    {
        Value,
        Text
    };

    static constexpr int Rows = 32;
    static Form formOfRow(int row) { return row == 0 ? Form::Value : Form::Text; }

    // mode is the index of the compare-mode popup: 0 "Compare mode" and 1 "XX (Do'nt care)" copy,
    // 2 "=", 3 ">", 4 "<", 5 ">=", 6 "<=" compare; any other index does nothing.
    static Action judge(int mode, Form form, const QString& field, const QString& received);
    // Whether a read in the mode copies what it receives into the rows; otherwise it reads the
    // rows' values to compare with (or leaves them alone, in no mode).
    static bool copies(int mode) { return mode == 0 || mode == 1; }

    // Order of two texts: character by character, letter case ignored, digits before letters,
    // a text that is the start of the other first. Negative, zero or positive.
    static int textOrder(const QString& a, const QString& b);
    // The text read as unsigned hex up to its first non-hex character (0 when it starts with
    // none); a value too large for 64 bits reads as the largest one.
    static quint64 hexValue(const QString& text);

    // The verdict belongs in a script row while recording or while the play mode is 0 to 3.
    static bool inScript(int recording, int playMode);
    // The fail count's text raised by one: the whole part of the number it starts with, plus 1.
    static QString raisedFailCount(const QString& countText);
};

} // namespace registers
