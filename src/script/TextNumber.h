#pragma once

#include <QString>

namespace script {

// Numbers typed into fields and cells, read the way the window framework reads them: the number
// the text starts with (blanks before it skipped, a sign, a fraction, an exponent), 0 when the text
// starts with no number. And real numbers written the way it writes them.
class TextNumber
{
public:
    static double value(const QString& text);
    // The value's integer part, the fraction dropped toward zero, held within the Integer range.
    static int truncated(const QString& text);
    static int truncated(double value);

    // The one real-to-text conversion of the program's read-outs, labels and messages: whole
    // numbers without a fraction, others with up to 6 significant digits, exponent form for very
    // small or large values (4194.3, 1, 8.47458, 6.25e-05; "nan" for an undefined result). Never
    // for what a row records or a script reads: those keep every digit.
    static QString realText(double value);
};

} // namespace script
