#include "script/files/ScriptFileTexts.h"

#include "script/MessageQuote.h"

#include <cerrno>

namespace script::files {

namespace {

QString lines(std::initializer_list<QString> parts)
{
    QString text;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text += ScriptFileTexts::cr();
        text += part;
    }
    return text;
}

} // namespace

QString ScriptFileTexts::saveEmptyListMessage()
{
    return QStringLiteral("スクリプトがリスト上に無いため、スクリプトの保存が出来ません。");
}

QString ScriptFileTexts::removeAllMessage()
{
    return lines({QStringLiteral("スクリプトを ListBox から完全に削除します。"),
                  QStringLiteral("保存しておく必要があれば、次のダイアログ上で保存するファイル名を入力して保存してから削除して下さい。"),
                  QStringLiteral("ファイルの保存か不要ならば、そのままキャンセルボタンを押して下さい。")});
}

QString ScriptFileTexts::notRemovedLine() { return QStringLiteral("スクリプトは削除していません。"); }

QString ScriptFileTexts::selectOneRowMessage()
{
    return QStringLiteral("スクリプトを読み込んで追加する行を1つだけ選択してから再度実行して下さい。");
}

QString ScriptFileTexts::loadCancelledMessage()
{
    return QStringLiteral("スクリプトの読み込みがキャンセルされたため、読み込みを中止しました。");
}

QString ScriptFileTexts::loadedMessage() { return QStringLiteral("スクリプトの読み込みが成功しました。"); }

QString ScriptFileTexts::tooManyFieldsMessage(int lineNumber, qsizetype fields, int maxFields)
{
    return QStringLiteral("ファイルの ") + QString::number(lineNumber) + QStringLiteral(" 行目は項目が ") +
           QString::number(fields) + QStringLiteral(" 個あり、スクリプトの1行に読み込める ") +
           QString::number(maxFields) + QStringLiteral(" 個を超えているため、読み込みを中止しました。");
}

QString ScriptFileTexts::codeNotRecognisedMessage()
{
    return QStringLiteral("バートコード・リーダーから読みとったデータが数字でないか、キーボードの入力モードが英数字入力モードでない"
                          "ため、コードが正しく認識出来ませんでした。再度、確認して下さい。");
}

QString ScriptFileTexts::codeUnusableMessage()
{
    return QStringLiteral("バーコード・リーダーから読みとったデータはファイル名として使用出来ないため、読み込みを中止しました。");
}

QString ScriptFileTexts::codeFileMissingMessage()
{
    return QStringLiteral("バーコード・リーダーで指定されたスクリプトのファイルが「Scripts」フォルダーの中に存在しないため、読み込みが失敗しました。");
}

QString ScriptFileTexts::busyMessage()
{
    return QStringLiteral("スクリプトの実行中または記録中のため、バーコード・リーダーからスクリプトを読み込めません。");
}

QString ScriptFileTexts::listFileMissingMessage()
{
    return QStringLiteral("Tindral.scp\u3000が Tindral のあるフォルダー内に見つかりません。");
}

QString ScriptFileTexts::chosenFileMissingMessage()
{
    return QStringLiteral("指定されたファイル が Tindral のあるフォルダー内に見つかりません。");
}

QString ScriptFileTexts::binaryScriptMissingMessage(const QString& name)
{
    return MessageQuote::of(name) + QStringLiteral(" が Tindral のあるフォルダー内に見つかりません。");
}

QString ScriptFileTexts::binaryScriptAddedMessage(const QString& name)
{
    return MessageQuote::of(name) + QStringLiteral(" が Binary Script として追加されました。");
}

QString ScriptFileTexts::binaryNameUnusableMessage(const QString& name)
{
    return MessageQuote::of(name) + QStringLiteral(" は Binary Script のファイル名として使用出来ません。");
}

QString ScriptFileTexts::readFailedMessage(const QString& path, const QString& reason)
{
    return lines({QStringLiteral("ファイルを読み込めませんでした。"), path, reason});
}

QString ScriptFileTexts::writeFailedMessage(const QString& path, const QString& reason)
{
    return lines({QStringLiteral("ファイルを保存出来ませんでした。"), path, reason});
}

QString ScriptFileTexts::noSuchFileReason() { return qt_error_string(ENOENT); }

QString ScriptFileTexts::notPlainFileReason() { return QStringLiteral("Not a regular file"); }

QString ScriptFileTexts::folderNotWritableReason(const QString& folder)
{
    return QStringLiteral("「") + folder + QStringLiteral("」フォルダーに書き込めません。");
}

} // namespace script::files
