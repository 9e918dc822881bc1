#pragma once

#include <QString>

namespace transport {

// What the transport reads off a request's hex text.
// A read request ("31" to the board, "B1" through the master) is answered with data and a trailer;
// everything else with one acknowledge byte. Lower-case hex counts like upper case.
bool isReadRequest(const QString& txText);
bool startsWith(const QString& txText, const char* prefix);
// Empty, odd-length or non-hex text cannot be framed.
bool isSendable(const QString& txText);
// Hex characters that complete the reply: 2 for an acknowledge, 2 * (N + 1) + 2 for a read of
// N + 1 bytes (N = the count nibble, the fourth character).
int expectedReplyLength(const QString& txText);
int requestedCountNibble(const QString& txText);

} // namespace transport
