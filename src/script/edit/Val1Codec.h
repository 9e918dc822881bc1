#pragma once

#include <QString>

#include <array>
#include <optional>

namespace script::edit {

// The Val1 editor's four hex byte fields, most significant first: bits 31-24, 23-16, 15-8, 7-0.
using Val1Bytes = std::array<QString, 4>;

// How a script row's Val1 cell and its Bit Width cell hold a value, and the arithmetic of the Val1
// editor. A hex row ("8", "16", "32") holds two, four or eight hex digits; a row with an empty Bit
// Width holds the value as decimal text.
class Val1Codec
{
public:
    // The largest value the editor accepts: the top of 32 bits.
    static constexpr double Largest = 4294967295.0;

    enum class Step
    {
        Increment,
        Decrement,
        Double,
        Halve
    };

    // A text read as a number: its leading decimal number, or hex digits after "&h"; 0 otherwise.
    static double number(const QString& text);
    // A byte field read as hexadecimal: the value of its leading hex digits, 0 when it has none.
    static double hexValue(const QString& text);
    static bool isHexDigit(QChar c);
    // Exactly two hex digits of either case: what a byte field must hold to reach a row.
    static bool isByte(const QString& text);

    // Bits 31-0 of the number's whole part, negative numbers in two's complement.
    static quint32 low32(double value);
    // The byte split: the four fields for the whole part of a number.
    static Val1Bytes split(double value);
    // The decimal recomputation: the four fields weighted into one value, as decimal text. A field
    // of more than two digits counts with its whole value, so the sum can pass 32 bits.
    static QString decimalOf(const Val1Bytes& bytes);

    // The width choice's row for a Bit Width cell: empty 0, "8" 1, "16" 2, "32" 3; none for any
    // other text, which no editor knows how to lay out.
    static std::optional<int> choiceOf(const QString& bitWidth);
    // A hex row's Val1 laid into the fields as loading lays it: two characters a field from the
    // left, unchecked; fields above the width "00". Only for "8", "16" and "32".
    static Val1Bytes hexBytes(const QString& bitWidth, const QString& val1);
    // The Val1 cell as a row of this Bit Width holds it: the low 2, 4 or 8 hex digits of the
    // fields, or the decimal text for a decimal row (or one of a width no editor knows).
    static QString rowForm(const QString& bitWidth, const Val1Bytes& bytes, const QString& decimalText);
    // How many byte fields, counted up from bits 7-0, go into the row's Val1.
    static int coveredFields(const QString& bitWidth);

    // The bits of the width choice's row; "Width" (a decimal row) and no choice count as 32.
    static int widthBits(int choice);
    // An arrow's step on the decimal field's number, kept to the low bits of the width.
    static quint32 step(double value, Step op, int bits);

    // A byte field's text as Return or Tab leaves it (one or no character gets a leading "0"),
    // and the number of faults found in it.
    struct Entry
    {
        QString text;
        int errors = 0;
    };
    static Entry checkEntry(const QString& text);
};

} // namespace script::edit
