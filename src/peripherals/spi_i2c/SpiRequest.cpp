#include "peripherals/spi_i2c/SpiRequest.h"

#include "peripherals/SlaveCheck.h"
#include "peripherals/spi_i2c/SlaveAddressEntry.h"
#include "registers/HexByteEntry.h"
#include "registers/RegisterRequest.h"

namespace peripherals::spi_i2c {

namespace {

constexpr int MaxBytes = 8;
constexpr int MaxAddress = 0x7F;

QString hex2(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

bool within(int index, int first, int last)
{
    return index >= first && index <= last;
}

int digitValue(uint c)
{
    return c <= U'9' ? int(c - U'0') : int((c | 0x20) - U'a') + 10;
}

// The address as hex digits, capped just past the range so that a long text cannot overflow.
// -1: not hex digits only. An empty text reads as 0.
int addressValue(const QString& text)
{
    int value = 0;
    for (const uint c : text.toUcs4()) {
        if (!registers::HexByteEntry::isHexDigit(c))
            return -1;
        value = qMin(value * 16 + digitValue(c), MaxAddress + 1);
    }
    return value;
}

} // namespace

QString SpiRequest::spiFunction()
{
    return QStringLiteral("「SPI」 function");
}

QString SpiRequest::i2cFunction()
{
    return QStringLiteral("「I2C」 function");
}

const QList<SpiRequest::Clock>& SpiRequest::clocks()
{
    // With the board's 16 MHz clock each row's rate bits give exactly the rate the row names.
    static const QList<Clock> t = {
        {0, 0, 0, 0x08}, // "Select frequency": refused before it is used
        {0, 0, 1, 0x08}, // 8 Mbps
        {0, 0, 0, 0x08}, // 4 Mbps
        {0, 1, 1, 0x08}, // 2 Mbps
        {0, 1, 0, 0x08}, // 1 Mbps
        {1, 0, 1, 0x08}, // 500 kbps
        {1, 0, 0, 0x18}, // 250 kbps
        {1, 1, 0, 0x40}, // 125 kbps
    };
    return t;
}

SpiRequest::Result SpiRequest::build(const Input& in)
{
    Result r;
    const bool i2c = in.function == i2cFunction();
    const int n = in.count;
    const int address = i2c ? addressValue(in.address) : 0;

    if (in.slaveRole && in.selectedSlaves == 0)
        r.refusal = Refusal::NoSlave;
    else if (!within(in.clock, 1, int(clocks().size()) - 1))
        r.refusal = Refusal::NoClock;
    else if (!within(in.startRegister, 1, 9))
        r.refusal = Refusal::NoStartRegister;
    else if (!within(n, 1, MaxBytes))
        r.refusal = Refusal::NoCount;
    if (r.refusal == Refusal::None && in.thisPanel)
        for (int i = 0; i < n; ++i)
            // A field holds what was typed, refused or never confirmed, or a replayed Val1: one
            // pair of the wrong length would shift every pair after it.
            if (!registers::RegisterRequest::isHexByte(in.fields.value(i))) {
                r.refusal = Refusal::NotAByte;
                break;
            }
    if (r.refusal == Refusal::None && i2c && address < 0)
        r.refusal = Refusal::AddressNotHex;
    else if (r.refusal == Refusal::None && i2c && address > MaxAddress)
        r.refusal = Refusal::AddressRange;
    if (r.refusal != Refusal::None)
        return r;

    const bool spi = in.function == spiFunction();
    if (!spi && !i2c)
        return r;

    const Clock& clock = clocks()[in.clock];
    const QString start = hex2(in.startRegister - 1);
    QString pairs;
    if (in.thisPanel)
        for (int i = 0; i < n; ++i)
            pairs += in.labels.value(i).mid(2, 2) + in.fields.value(i);
    QString setup;
    int registersSet = 0;
    if (spi) {
        const int cpol = !in.polarityRise && in.polarityFall ? 1 : 0;
        const int cpha = !in.phaseLatch && in.phaseSetup ? 1 : 0;
        const int control =
            in.controlBase + (in.msbFirst ? 0 : 0x20) + 8 * cpol + 4 * cpha + 2 * clock.spr1 + clock.spr0;
        setup = QStringLiteral("70") + hex2(control) + QStringLiteral("71") + hex2(clock.spi2x) +
                QStringLiteral("74") + start + QStringLiteral("73") + hex2(0xA0 + n - 1);
        registersSet = 4;
    } else {
        const int write = in.operation == 1 ? 0x80 : 0;
        setup = QStringLiteral("7B") + hex2(clock.i2c) + QStringLiteral("7C00") + QStringLiteral("7A") +
                hex2(write + address) + QStringLiteral("7E") + start + QStringLiteral("7F") +
                hex2(0x20 + n - 1);
        registersSet = 5;
    }
    const int pairCount = registersSet + (in.thisPanel ? n : 0);
    r.request = QLatin1String(in.slaveRole ? "B0" : "30") + in.packetDigit +
                QString::number(pairCount - 1, 16).toUpper() + pairs + setup;
    return r;
}

QString SpiRequest::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::NoSlave:
        return SlaveCheck::message();
    case Refusal::NoClock:
        return SlaveCheck::notChosenMessage(QStringLiteral("Clock frequency"));
    case Refusal::NoStartRegister:
        return SlaveCheck::notChosenMessage(QStringLiteral("Select Reg."));
    case Refusal::NoCount:
        return SlaveCheck::notChosenMessage(QStringLiteral("Transfer count"));
    case Refusal::NotAByte:
        return registers::RegisterRequest::message(registers::RegisterRequest::Refusal::NotAByte, 0);
    case Refusal::AddressRange:
        return SlaveAddressEntry::rangeMessage();
    case Refusal::AddressNotHex:
        return SlaveAddressEntry::faultMessage();
    }
    return QString();
}

QString SpiRequest::addressTrace(const QString& address)
{
    QString trace;
    for (const uint c : address.toUcs4())
        trace += QStringLiteral("&h") + QString::number(c, 16).toUpper();
    return trace;
}

} // namespace peripherals::spi_i2c
