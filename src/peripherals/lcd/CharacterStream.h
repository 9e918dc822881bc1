#pragma once

#include <QString>

namespace peripherals::lcd {

// What "Set char." writes: a character-list entry as (0x4C, code) pairs, filled up to twenty
// pairs, and the request that carries them.
class CharacterStream
{
public:
    struct Stream
    {
        QString pairs;  // upper-case hex text, four characters a pair
        int length = 0; // characters of the entry (code points)
    };

    static constexpr int FilledPairs = 20;

    // One pair per character, then "4C00" fillers up to twenty pairs; an entry of twenty
    // characters or more goes whole, without fillers.
    static Stream build(const QString& entry);

    // The display's one-byte code of a character: ASCII as it is, half-width katakana as their
    // single-byte codes 0xA1-0xDF, anything else the display cannot show as "?".
    static quint8 code(char32_t character);

    // "40" (the board) or "C0" (the selected slaves), the packet number digit, the count digit
    // "5" (always), then the pairs.
    static QString request(bool slaveRole, const QString& packetDigit, const QString& pairs);
};

} // namespace peripherals::lcd
