#pragma once

#include "platform/SerialLink.h"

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
    static QString readGivenUpCode() { return QStringLiteral("ER"); }
    static QString writeTimedOutCode() { return QStringLiteral("ZR"); }
    static QString readGivenUpMessage(); // ERROR CODE = ER
    // The same code for a read that never heard a byte back: the board did not answer at all.
    static QString readUnansweredMessage();
    static QString writeTimedOutMessage(); // ERROR CODE = ZR
    // The code first, then in plain words why the port would not open.
    static QString openFailedMessage(int errorCode, platform::SerialLink::OpenFault fault,
                                     const QString& port);
    // A played Connect row names place `place` (counted from 0) of a port list holding `listed`.
    static QString portNotListedMessage(int place, int listed);
    static QString portLostMessage(const QString& port);
    static QString portLost() { return QStringLiteral("Line lost"); }
    static QString awaitingReplyMessage();
    // A request waits to go out for the reply the board still owes to one given up before it.
    static QString waitForOwedReply(const QString& request)
    {
        return QStringLiteral("Wait for reply to ") + request;
    }
    static QString notConnectedMessage();
    static QString cr() { return QString(QChar(13)); }
};

} // namespace transport
