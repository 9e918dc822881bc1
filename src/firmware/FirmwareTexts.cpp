#include "firmware/FirmwareTexts.h"

#include "firmware/OutputTail.h"
#include "platform/ShellRunner.h"

namespace firmware {

namespace {

const QString twoCr = QString(2, QChar(13));

} // namespace

QString FirmwareTexts::selectionMessage()
{
    return QStringLiteral(
               "アップデートをするために必要な、書き込み器とMCUの種類が正しく選択されていません。") +
           twoCr +
           QStringLiteral(
               "「Select Firmware Write」と「Select MCU」の選択を確認してから再度実行して下さい。");
}

QString FirmwareTexts::templateMissingMessage()
{
    return QStringLiteral("make_flash_Ras.bat が Tindral のあるフォルダー内に見つかりません。");
}

QString FirmwareTexts::firmwareFolderMissingMessage()
{
    return QStringLiteral("AVR_firmware フォルダーが Tindral のあるフォルダー内に見つかりません。");
}

QString FirmwareTexts::imageMissingMessage()
{
    return QStringLiteral("main.hex が AVR_firmware フォルダー内に見つかりません。");
}

QString FirmwareTexts::safeModeWarning()
{
    return QStringLiteral(
               "このチェック・ボックスを有効にすると、マイコンのファームウェアのアップデート・ボタンが有効に"
               "なります。") +
           twoCr +
           QStringLiteral(
               "ファームウェアのアップデートは一度実行すると途中でキャンセルする事が出来ません。アップデート"
               "を"
               "する場合は書き込み器とMCUの種類を正しく選択し、Orvencoのホームページからダウンロードしたファ"
               "ームウェアのバージョンを確認してから実行して下さい。") +
           twoCr +
           QStringLiteral("チェック・ボックスを無効にすると、ファームウェアのアップデートを間違って実行しない"
                          "様にする、セ"
                          "ーフ・モードの状態に戻ります。");
}

QString FirmwareTexts::inProgressMessage()
{
    return QStringLiteral("A firmware update is in progress. Wait until the programmer has ended.");
}

QString FirmwareTexts::commandRunningMessage()
{
    return QStringLiteral("A command from the command box is running. Wait until it has ended.");
}

QString FirmwareTexts::playRunningMessage()
{
    return QStringLiteral("A script is playing. Stop it before updating the firmware.");
}

QString FirmwareTexts::scanRunningMessage()
{
    return QStringLiteral(
        "A slave scan is running. It ends by itself: update the firmware once it has ended.");
}

QString FirmwareTexts::scanRunningBoxNotice()
{
    return QStringLiteral(
        "スレーブ・スキャン中のため、コマンドを実行出来ません。スキャンが終了してから再度実行して下さい。");
}

QString FirmwareTexts::playRunningBoxNotice()
{
    return QStringLiteral(
        "スクリプトを実行中のため、コマンドを実行出来ません。スクリプトを停止してから再度実行して下さい。");
}

QString FirmwareTexts::programmerRunningBoxNotice()
{
    return QStringLiteral("ファームウェアのアップデート中のため、コマンドを実行出来ません。アップデートが"
                          "終了してから再度実行して下さい。");
}

QString FirmwareTexts::commandRunningBoxNotice()
{
    return QStringLiteral("コマンドを実行中のため、次のコマンドを実行出来ません。実行中のコマンドが終了してか"
                          "ら再度実行して下さい。");
}

QString FirmwareTexts::startedNotice()
{
    return QStringLiteral(
        "Firmware update started. The programmer's output follows as it comes; do not disconnect or "
        "reset the board until it has ended.");
}

QString FirmwareTexts::droppedStartNotice()
{
    return QStringLiteral("The start of the output was dropped: the box keeps about its last %1 MB.")
        .arg(OutputTail::KeptChars / (1024 * 1024));
}

QString FirmwareTexts::stillRunningNotice()
{
    return QStringLiteral(
        "The programmer is still running after 30 s. It is never stopped: wait for its end.");
}

QString FirmwareTexts::endedLine(const platform::ShellEnd& end, const QString& noun)
{
    if (!end.started)
        return QStringLiteral("The %1 could not be started: %2").arg(noun, end.error);
    if (end.exitCode < 0)
        return QStringLiteral("The %1 ended without an exit status (stopped by a signal): failure.")
            .arg(noun);
    return QStringLiteral("The %1 ended with exit status %2: %3.")
        .arg(noun)
        .arg(end.exitCode)
        .arg(end.exitCode == 0 ? QStringLiteral("success") : QStringLiteral("failure"));
}

QString FirmwareTexts::leavingNotice(const QString& noun)
{
    return QStringLiteral("The program will close once the %1 has ended; it is never stopped.").arg(noun);
}

} // namespace firmware
