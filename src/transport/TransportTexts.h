#pragma once

#include <QString>

namespace transport {

// The transport's status texts and messages, as the user knows them. Message lines are joined
// with character 13.
class TransportTexts
{
public:
    static QString waitForTransaction() { return QStringLiteral("Wait for transaction"); }
    static QString timedOut() { return QStringLiteral("RCV packet time out"); }
    static QString readFailed() { return QStringLiteral("Read transaction was fail."); }
    static QString cannotSendMessage();
    static QString readGivenUpMessage();  // ERROR CODE = ER
    static QString writeTimedOutMessage(); // ERROR CODE = ZR
    static QString openFailedMessage(int errorCode);
    static QString cr() { return QString(QChar(13)); }
};

} // namespace transport
