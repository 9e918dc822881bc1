#include "mcu/McuTexts.h"

#include <QChar>

namespace mcu {

namespace {

QString cr()
{
    return QString(QChar(13));
}

} // namespace

QString McuTexts::scanDoneMessage(int slaveCount)
{
    return QStringLiteral("スレーブ・スキャンが終了しました。") + cr() + cr() +
           QStringLiteral("検出されたスレーブの数は ") + QString::number(slaveCount) +
           QStringLiteral(" です。") + cr() + cr() +
           QStringLiteral("実際に接続したスレーブの数と合わない場合は、") + cr() +
           QStringLiteral("再度スレーブ・スキャンを実行するか、") + cr() +
           QStringLiteral("物理的な接続を見直してみて下さい。");
}

QString McuTexts::selectionRefusedMessage()
{
    return QStringLiteral("応答待ちのリクエストがあるため Slave MCU の選択を変更出来ません。") + cr() + cr() +
           QStringLiteral("応答を受信するか、タイムアウトになるまで待ってから変更して下さい。") + cr() +
           QStringLiteral("「CLR log」で応答待ちを取り消すことも出来ます。");
}

QString McuTexts::selectionRefusedDuringScanMessage()
{
    return QStringLiteral("スレーブ・スキャン中のため Slave MCU の選択を変更出来ません。") + cr() + cr() +
           QStringLiteral("スキャンは全てのスレーブを調べ終えると自動的に終了します。") + cr() +
           QStringLiteral("終了するまで待ってから変更して下さい。");
}

QString McuTexts::selectionRefusedNotConnectedMessage()
{
    return QStringLiteral("No port is connected, so the mbed master's slave selection cannot change.") +
           cr() + cr() + QStringLiteral("Choose the board's port in Connect first, then change it.");
}

QString McuTexts::done()
{
    return QStringLiteral("Done");
}

QString McuTexts::unknownVersion()
{
    return QStringLiteral("X.X");
}

} // namespace mcu
