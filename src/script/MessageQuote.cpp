#include "script/MessageQuote.h"

namespace script {

QString MessageQuote::of(const QString& text)
{
    if (text.size() <= MaxLength)
        return text;
    qsizetype kept = MaxLength;
    // Never half a character: a cut between the two halves of a surrogate pair shows as garbage.
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

} // namespace script
