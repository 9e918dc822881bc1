#include "transport/TransportTexts.h"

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

QString TransportTexts::writeTimedOutMessage()
{
    return QStringLiteral("ERROR CODE = ZR") + cr() + cr() + QStringLiteral("受信・タイムアウト・エラーを検出しました。") +
           cr() + QStringLiteral("物理レイヤーの接続に問題がある可能性があります。") + cr() +
           QStringLiteral("通信速度と回線品質を確認してから再接続するか、") + cr() +
           QStringLiteral("Connect port の接続先を確認して下さい。");
}

QString TransportTexts::openFailedMessage(int errorCode)
{
    return QStringLiteral("Couldn't open the device: ") + QString::number(errorCode);
}

} // namespace transport
