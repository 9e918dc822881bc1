#include "peripherals/motor/MechanicalEntry.h"

#include <QByteArray>

namespace peripherals::motor {

MechanicalEntry::Verdict MechanicalEntry::check(const QString& text)
{
    // Lengths count bytes, so a full-width digit is three of them.
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || bytes.at(0) == '-')
        return BadStart;
    if (bytes.size() > 9)
        return TooLong;
    int points = 0;
    bool bad = false;
    for (const char b : bytes) {
        if (b == '.')
            ++points;
        else if (b < '0' || b > '9')
            bad = true;
    }
    return points > 1 || bad ? NotANumber : Accepted;
}

QString MechanicalEntry::message(Verdict verdict)
{
    switch (verdict) {
    case BadStart:
        return QStringLiteral("入力した数値に誤りがあります。再度入力して下さい。");
    case TooLong:
        return QStringLiteral("入力した数値が設定可能範囲の9桁以上になっています。再度入力して下さい。");
    case NotANumber:
        return QStringLiteral("入力した数値に間違いがあります。再度入力して下さい。");
    case Accepted:
        break;
    }
    return QString();
}

} // namespace peripherals::motor
