#include "peripherals/adc/AdcRequest.h"

#include "peripherals/SlaveCheck.h"
#include "script/TextNumber.h"

namespace peripherals::adc {

namespace {

QString hex2(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// The rate as the label and the rate refusal show it.
QString rateLine(double kHz)
{
    return QStringLiteral("ADC fs = ") + script::TextNumber::realText(kHz) + QStringLiteral("[KHz]");
}

QString command(const AdcRequest::Input& in)
{
    return QLatin1String(in.slaveRole ? "B0" : "30") + in.packetDigit;
}

// The checks Execute and Stop share, in their order; Stop wants a divider in every mode.
AdcRequest::Refusal panelRefusal(const AdcRequest::Input& in, bool dividerWanted)
{
    using R = AdcRequest::Refusal;
    if (in.slaveRole && in.selectedSlaves == 0)
        return R::NoSlave;
    if (in.channelIndex == 0)
        return R::NoChannel;
    if (in.destinationIndex == 0)
        return R::NoDestination;
    if (dividerWanted && in.dividerIndex == 0)
        return R::NoDivider;
    return R::None;
}

} // namespace

std::optional<double> AdcRequest::rate(int divider, int cycle)
{
    if (divider == 0)
        return std::nullopt;
    return 16000000.0 / divider / double(cycle + 1) / 1000.0;
}

QString AdcRequest::noRateLabel()
{
    return QStringLiteral("ADC fs = xxxx[KHz]");
}

QString AdcRequest::rateLabel(int divider, int cycle)
{
    const std::optional<double> fs = rate(divider, cycle);
    if (!fs)
        return noRateLabel();
    return rateLine(*fs);
}

int AdcRequest::burstCount(const QString& text, bool* corrected)
{
    // A replayed row or an unconfirmed entry can hold anything; the nibble takes 1..16 only.
    const double v = script::TextNumber::value(text);
    if (corrected)
        *corrected = v >= MaxBurst;
    if (v >= MaxBurst)
        return MaxBurst;
    return qMax(1, script::TextNumber::truncated(v));
}

int AdcRequest::clockSelect(int divider)
{
    switch (divider) {
    case 1:
        return 1;
    case 8:
        return 2;
    case 64:
        return 3;
    case 256:
        return 4;
    case 1024:
        return 5;
    default:
        return 0;
    }
}

AdcRequest::Result AdcRequest::start(const Input& in)
{
    Result r;
    const int burst = burstCount(in.burst, &r.burstCorrected);
    if (!in.oneTime)
        r.rate = rate(in.divider, in.cycle);
    r.label = r.rate ? rateLabel(in.divider, in.cycle) : noRateLabel();

    r.refusal = panelRefusal(in, !in.oneTime);
    // Refused before the press is recorded: a recorded row that can never be sent would halt
    // every play of the script on it.
    if (r.refusal == Refusal::None && r.rate && *r.rate > MaxRateKHz)
        r.refusal = Refusal::RateTooHigh;
    if (r.refusal != Refusal::None)
        return r;

    // The control register goes last: writing it starts the conversions.
    const int control = 0xC0 + (in.mode == 2 ? 0 : 0x20) + 0x08 + 0x07;
    r.request = command(in) + QStringLiteral("9") +                                //
                QStringLiteral("60") + hex2(64 * in.reference + in.mux) +          //
                QStringLiteral("64") + QLatin1String(in.slaveRole ? "0F" : "3F") + //
                QStringLiteral("3A") + hex2(in.cycle) +                            //
                QStringLiteral("3C02") +                                           //
                QStringLiteral("3D") + hex2(clockSelect(in.divider)) +             //
                QStringLiteral("3E02") +                                           //
                QStringLiteral("20") + hex2(16 * (burst - 1) + in.mode) +          //
                QStringLiteral("21") + hex2(in.destination) +                      //
                QStringLiteral("6203") +                                           //
                QStringLiteral("61") + hex2(control);
    return r;
}

AdcRequest::Result AdcRequest::shortcutStart(const Input& in)
{
    Result r = start(in);
    if (r.refusal == Refusal::None && in.oneTime)
        r.request = command(in) + QStringLiteral("3") +                                //
                    QStringLiteral("60") + hex2(64 * in.reference + in.mux) +          //
                    QStringLiteral("64") + QLatin1String(in.slaveRole ? "0F" : "3F") + //
                    QStringLiteral("21") + hex2(in.destination) +                      //
                    QStringLiteral("4F01");
    return r;
}

AdcRequest::Result AdcRequest::stop(const Input& in)
{
    Result r;
    r.refusal = panelRefusal(in, true);
    if (r.refusal == Refusal::None)
        r.request = command(in) + QStringLiteral("06100");
    return r;
}

QString AdcRequest::message(Refusal refusal, double rate)
{
    const QString cr(QChar(13));
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::NoSlave:
        return SlaveCheck::message();
    case Refusal::NoChannel:
        return SlaveCheck::notChosenMessage(QStringLiteral("ADC input channel"));
    case Refusal::NoDestination:
        return SlaveCheck::notChosenMessage(QStringLiteral("Destination Reg."));
    case Refusal::NoDivider:
        return SlaveCheck::notChosenMessage(QStringLiteral("DIV_NUM"));
    case Refusal::RateTooHigh:
        return rateLine(rate) + cr + QStringLiteral("10[bit]AD変換の精度を確保するため、") + cr +
               QStringLiteral("ADC fsは 9.6[kHz]以下にする必要があります。");
    }
    return QString();
}

QString AdcRequest::burstMessage()
{
    return QStringLiteral(
        "スクリプト上で代入されたバースト実行値値が有効範囲を超えているため、AD変換回数の最大値"
        "（16回）に修正して実行します。");
}

} // namespace peripherals::adc
