#include "transport/ReplyTexts.h"

#include <QStringList>

#include <array>

namespace transport {

namespace {

QString lines(const QStringList& pieces)
{
    return pieces.join(QChar(13));
}

QString rerunAdvice()
{
    return QStringLiteral("Script を実行中であった場合は、最初から実行しなおしてみてください。");
}

} // namespace

const ReplyTexts::FaultInfo& ReplyTexts::fault(ReplyFault code)
{
    static const std::array<FaultInfo, 3> table = {{
        {QStringLiteral("Write transaction was fail."), true, true,
         lines({QStringLiteral("ERROR CODE = XW"), QString(),
                QStringLiteral("上位デバイス側でライト・パケットの再送エラーを検出しました。"), QString(),
                rerunAdvice()}),
         QStringLiteral("XW")},
        {QStringLiteral("Write transaction is fail."), true, true,
         lines({QStringLiteral("ERROR CODE = YR"), QString(),
                QStringLiteral("下位デバイス側で誤ったデータを送信したか、上位デバイス側でフレーミング・エラ"
                               "ーとなった可能性があります。"),
                QString(), rerunAdvice()}),
         QStringLiteral("YR")},
        {QStringLiteral("RCV error was detected."), false, false,
         lines({QStringLiteral("ERROR CODE = CC"), QString(),
                QStringLiteral("下位デバイス側から誤ったパケットを送信したか、"),
                QStringLiteral("上位デバイス側でチェックサム・エラーとなった可能性があります。"), QString(),
                rerunAdvice()}),
         QStringLiteral("CC")},
    }};
    return table[size_t(code)];
}

} // namespace transport
