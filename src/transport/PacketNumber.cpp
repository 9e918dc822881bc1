#include "transport/PacketNumber.h"

#include "shared/AppContext.h"
#include "kit/Label.h"
#include "transport/PacketArea.h"

#include <array>

namespace transport {

namespace {

// The sixteen numbers as the labels show them, made once: a play shows two for every row.
const QString& digitText(int number)
{
    static const std::array<QString, 16> texts = [] {
        std::array<QString, 16> t;
        for (int i = 0; i < 16; ++i)
            t[std::size_t(i)] = QString::number(i, 16).toUpper();
        return t;
    }();
    return texts[std::size_t(number & 0xF)];
}

} // namespace

void PacketNumber::advance(shared::AppContext& c)
{
    c.m.fix_sequence_num = c.m.xmt_sequence_num;
    c.m.xmt_sequence_num = next(c.m.xmt_sequence_num);
    c.packetArea().nextPacket->setText(digitText(c.m.xmt_sequence_num));
    c.packetArea().lastPacket->setText(digitText(c.m.fix_sequence_num));
}

} // namespace transport
