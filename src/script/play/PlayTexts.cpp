#include "script/play/PlayTexts.h"

#include "script/MessageQuote.h"
#include "script/TextNumber.h"

#include <algorithm>

namespace script::play {

namespace {
QString cr()
{
    return QString(QChar(13));
}
} // namespace

QString PlayTexts::endedAt(const QString& why, const QString& rowNumber)
{
    return why + QStringLiteral(" #") + rowNumber;
}

QString PlayTexts::shownRowNumber(const QString& exeNoCell, int row)
{
    const QString shown = exeNoCell.trimmed();
    const auto isDigit = [](QChar ch) { return ch >= u'0' && ch <= u'9'; };
    const bool isNumber = !shown.isEmpty() && std::all_of(shown.begin(), shown.end(), isDigit);
    return isNumber ? shown : QString::number(row);
}

QString PlayTexts::unrecognisedGroupMessage(const QString& command, int row)
{
    return QStringLiteral("このバージョンの Tindral では認識出来ないスクリプトが見つかりました。") + cr() +
           QLatin1Char('[') + MessageQuote::of(command) + QLatin1Char(']') + cr() + QString::number(row) +
           QStringLiteral(" 行目の実行スクリプトを確認してみて下さい。");
}

QString PlayTexts::notFramedMessage()
{
    return QStringLiteral(
        "スクリプトを実行するためには、スクリプトの最初に「Start_of_Script」を定義し、かつ、"
        "スクリプトの最後に「End_of_Script」を定義して下さい。");
}

QString PlayTexts::recordingEndedMessage(double seconds)
{
    return QStringLiteral("経過時間は、") + TextNumber::realText(seconds) + QStringLiteral("秒です。") +
           cr() + QStringLiteral("作業、お疲れさまでした。");
}

QString PlayTexts::invalidBinaryListNoMessage(int row)
{
    return QStringLiteral("無効な Binary List No. が指定されています。") + cr() + QString::number(row) +
           QStringLiteral(" 行目の実行スクリプト中で指定された Binary List No. を確認してみて下さい。");
}

} // namespace script::play
