#include "script/edit/CommandMenuTexts.h"

namespace script::edit {

QString CommandMenuTexts::selectOneRowMessage()
{
    return QStringLiteral("スクリプトを追加する行を1つだけ選択してから再度実行して下さい。");
}

QString CommandMenuTexts::playRunningMessage()
{
    return QStringLiteral(
        "スクリプトの実行中のため、コマンドの追加・削除は出来ません。実行を停止してから再度実行して下さい。");
}

QString CommandMenuTexts::noBinaryRowMessage()
{
    return QStringLiteral("Binary タブの Binary List で追加する Binary script の行が選択されていないため、"
                          "Binary script を追加出来ません。行を選択してから再度実行して下さい。");
}

QString CommandMenuTexts::labelsExhaustedMessage(int lastLabel)
{
    return QStringLiteral("ラベル番号が上限 (%1) を超えるため、コマンドを追加出来ません。").arg(lastLabel);
}

} // namespace script::edit
