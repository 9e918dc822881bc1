#pragma once

#include <QString>

namespace script {

// Numbers typed into fields and cells, read the way the window framework reads them: the number
// the text starts with (blanks before it skipped, a sign, a fraction, an exponent), 0 when the text
// starts with no number.
class TextNumber
{
public:
    static double value(const QString& text);
    // The value's integer part, the fraction dropped toward zero, held within the Integer range.
    static int truncated(const QString& text);
    static int truncated(double value);
};

} // namespace script
