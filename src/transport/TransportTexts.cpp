#include "transport/TransportTexts.h"

#include <utility>

namespace transport {

QString TransportTexts::cannotSendMessage()
{
    return QStringLiteral("送信パケット長がバイト単位でないため送信出来ません。") + cr() + cr() +
           QStringLiteral("データをチェックして再送してみて下さい。");
}

QString TransportTexts::readGivenUpMessage()
{
    return QStringLiteral("ERROR CODE = ER") + cr() + cr() + QStringLiteral("受信・チェックサム・エラーを検出しました。");
}

QString TransportTexts::readUnansweredMessage()
{
    return QStringLiteral("ERROR CODE = ER") + cr() + cr() + QStringLiteral("下位デバイスから応答がありませんでした。") +
           cr() + QStringLiteral("ボードの電源と接続、Connect port の接続先を確認して下さい。");
}

QString TransportTexts::writeTimedOutMessage()
{
    return QStringLiteral("ERROR CODE = ZR") + cr() + cr() + QStringLiteral("受信・タイムアウト・エラーを検出しました。") +
           cr() + QStringLiteral("物理レイヤーの接続に問題がある可能性があります。") + cr() +
           QStringLiteral("通信速度と回線品質を確認してから再接続するか、") + cr() +
           QStringLiteral("Connect port の接続先を確認して下さい。");
}

QString TransportTexts::openFailedMessage(int errorCode, platform::SerialLink::OpenFault fault,
                                          const QString& port)
{
    using Fault = platform::SerialLink::OpenFault;
    // %1 is the port's name.
    static const std::pair<Fault, const char*> reasons[] = {
        {Fault::Busy, "%1 is busy: another program holds it open, or has left its lock file."},
        {Fault::NoPermission,
         "No permission to use %1: the user needs read and write access to it (the dialout group)."},
        {Fault::NotFound, "%1 was not found: the device is not attached, or went away."},
        {Fault::Unresponsive,
         "%1 did not respond: the device is there but not working, or its line has hung up."},
        {Fault::Other, "%1 could not be opened for a reason the system does not name: check the device, "
                       "then choose it again."},
    };
    const QString head = QStringLiteral("Couldn't open the device: ") + QString::number(errorCode);
    for (const auto& [f, why] : reasons)
        if (f == fault)
            return head + cr() + cr() + QString::fromUtf8(why).arg(port);
    return head;
}

QString TransportTexts::portNotListedMessage(int place, int listed)
{
    const QString holds = listed == 0   ? QStringLiteral("no port")
                          : listed == 1 ? QStringLiteral("1 port")
                                        : QString::number(listed) + QStringLiteral(" ports");
    return QStringLiteral("Couldn't open the device: the Connect row names place ") + QString::number(place) +
           QStringLiteral(" in the port list, counted from 0, but the list holds ") + holds +
           QLatin1Char('.') + cr() + cr() +
           QStringLiteral(
               "Nothing was sent. Attach the board, or set the row's Val1 to its place in the list.");
}

QString TransportTexts::portLostMessage(const QString& port)
{
    return QStringLiteral("The line to ") + port +
           QStringLiteral(" was lost: the device went away or stopped working.") + cr() + cr() +
           QStringLiteral("The port is closed. Once the board is back, choose the port in Connect again.");
}

QString TransportTexts::awaitingReplyMessage()
{
    return QStringLiteral("応答待ちのリクエストがあるため送信出来ません。") + cr() + cr() +
           QStringLiteral("応答を受信するか、タイムアウトになるまで待ってから送信して下さい。") + cr() +
           QStringLiteral("「CLR log」で応答待ちを取り消すことも出来ます。");
}

QString TransportTexts::notConnectedMessage()
{
    return QStringLiteral("No port is connected, so nothing was sent.") + cr() + cr() +
           QStringLiteral("Choose the board's port in Connect first.");
}

} // namespace transport
