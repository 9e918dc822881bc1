#pragma once

#include <QByteArray>
#include <QString>

namespace transport {

// Requests travel as upper-case hex text in the TX field; on the wire each frame ends with a
// trailer byte: the sum of all hex digits before it, modulo 16, in the high nibble and 0xD in the
// low nibble.

bool isHexDigit(QChar c);
int hexDigitValue(QChar c); // -1 for a non-digit
int nibbleSum(const QString& hexText);
QString trailerText(const QString& hexText); // e.g. "1D"
// The bytes of the hex text (pairs of digits) followed by the trailer byte.
QByteArray frameBytes(const QString& hexText);

} // namespace transport
