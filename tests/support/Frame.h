#pragma once

#include <QByteArray>

namespace testsupport {

// Sum of the hex digits of the bytes: both nibbles of every byte.
int hexDigitSum(const QByteArray& bytes);

// The byte that closes a frame to the board: digit sum mod 16 in the high nibble, 0xD below.
quint8 frameTrailer(const QByteArray& withoutTrailer);

// The byte that closes the board's read reply: digit sum of the data mod 16 high, 0xE below.
quint8 replyTrailer(const QByteArray& data);

// The frame with its trailer appended.
QByteArray frame(const QByteArray& withoutTrailer);

// A read reply as the board sends it: the data, then its trailer.
QByteArray reply(const QByteArray& data);

} // namespace testsupport
