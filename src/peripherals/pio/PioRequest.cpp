#include "peripherals/pio/PioRequest.h"

#include "registers/RegisterRequest.h"

namespace peripherals::pio {

namespace {

QString pair(int address, int value)
{
    return PioRequest::hexByte(address) + PioRequest::hexByte(value);
}

} // namespace

const std::array<PioRequest::DirectionBits, 5>& PioRequest::directions()
{
    static const std::array<DirectionBits, 5> table = {{
        {0, 1}, // In(P up)
        {0, 0}, // In
        {1, 0}, // Out(L)
        {1, 1}, // Out(H)
        {0, 0}, // Out(X)
    }};
    return table;
}

PioRequest::DirectionBits PioRequest::directionBits(int index)
{
    if (index < 0 || index >= int(directions().size()))
        return {0, 0};
    return directions()[std::size_t(index)];
}

PioRequest::PortBytes PioRequest::encode(const Input& in, int port)
{
    PortBytes out;
    for (int i = 0; i < PinRowTable::Count; ++i) {
        const PinRow& row = PinRowTable::row(i);
        if (row.port != port)
            continue;
        const Pin& pin = in.pins[std::size_t(i)];
        const int weight = 1 << row.bit;
        const DirectionBits bits = directionBits(pin.direction);
        if (pin.edited)
            out.mask |= weight;
        if (bits.direction)
            out.direction |= weight;
        if (bits.port)
            out.port |= weight;
    }
    return out;
}

int PioRequest::interruptMask(const Input& in, int port)
{
    int mask = 0;
    for (int i = 0; i < PinRowTable::Count; ++i) {
        const PinRow& row = PinRowTable::row(i);
        if (row.port == port && in.pins[std::size_t(i)].interrupt)
            mask |= 1 << row.bit;
    }
    return mask;
}

QString PioRequest::hexByte(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString PioRequest::head(const Input& in, int pairs)
{
    return QLatin1String(in.slaveRole ? "B0" : "30") + in.packetDigit +
           QString::number(pairs - 1, 16).toUpper();
}

PioRequest::Result PioRequest::execute(const Input& in)
{
    Result r;
    if (in.slaveRole && in.selectedSlaves == 0) {
        r.refused = true;
        return r;
    }
    std::array<PortBytes, PortTable::Count> bytes;
    for (int p = 0; p < PortTable::Count; ++p)
        bytes[std::size_t(p)] = encode(in, p);
    // All nine every time, in the board's order (masks, directions, levels), not address order.
    QString body;
    for (int p = 0; p < PortTable::Count; ++p)
        body += pair(PortTable::port(p).maskRegister, bytes[std::size_t(p)].mask);
    for (int p = 0; p < PortTable::Count; ++p)
        body += pair(PortTable::port(p).directionRegister, bytes[std::size_t(p)].direction);
    for (int p = 0; p < PortTable::Count; ++p)
        body += pair(PortTable::port(p).portRegister, bytes[std::size_t(p)].port);
    r.request = head(in, 9) + body;
    return r;
}

QString PioRequest::setInterrupt(const Input& in)
{
    QString body;
    // The popup row is the code; row 0, the prompt, goes out as 00 like any other, and so does a
    // popup left on no row.
    for (int p = 0; p < PortTable::Count; ++p) {
        const int code = in.settling[std::size_t(p)];
        body += pair(PortTable::port(p).settlingRegister, code < 0 || code > 0xFF ? 0 : code);
    }
    for (int p = 0; p < PortTable::Count; ++p)
        body += pair(PortTable::port(p).interruptMaskRegister, interruptMask(in, p));
    return head(in, 6) + body;
}

QString PioRequest::refusalMessage()
{
    return registers::RegisterRequest::message(registers::RegisterRequest::Refusal::NoSlaveToWrite, 0);
}

} // namespace peripherals::pio
