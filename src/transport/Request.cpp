#include "transport/Request.h"

#include "transport/Framing.h"

namespace transport {

bool startsWith(const QString& txText, const char* prefix)
{
    return txText.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool isReadRequest(const QString& txText) { return startsWith(txText, "31") || startsWith(txText, "B1"); }

bool isSendable(const QString& txText)
{
    if (txText.isEmpty() || txText.size() % 2 != 0)
        return false;
    for (QChar c : txText)
        if (!isHexDigit(c))
            return false;
    return true;
}

int requestedCountNibble(const QString& txText)
{
    if (txText.size() < 4)
        return 0;
    return qMax(0, hexDigitValue(txText.at(3)));
}

int expectedReplyLength(const QString& txText)
{
    return isReadRequest(txText) ? 2 * (requestedCountNibble(txText) + 1) + 2 : 2;
}

} // namespace transport
