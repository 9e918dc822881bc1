#include "mcu/SlaveMask.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "mcu/SlaveTable.h"
#include "transport/PacketArea.h"

namespace mcu {

QString SlaveMask::writeRequest(const QString& packetDigit, int mask)
{
    return QStringLiteral("30") + packetDigit + QStringLiteral("0FE") +
           QStringLiteral("%1").arg(mask & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

int SlaveMask::selected(shared::AppContext& c)
{
    const auto& page = c.pages->mcu;
    int mask = 0;
    for (const Slave& s : SlaveTable::slaves())
        if (SlaveTable::detected(c.m, s.number) && page.slaves.at(std::size_t(s.number)).select->value())
            mask |= s.maskBit;
    return mask;
}

void SlaveMask::writeToMaster(shared::AppContext& c)
{
    writeToMaster(c, selected(c));
}

bool SlaveMask::carriesSelection(const shared::AppContext& c)
{
    return c.m.MBED_MASTER_IN_FORCE == 1;
}

void SlaveMask::writeToMaster(shared::AppContext& c, int mask)
{
    if (!carriesSelection(c))
        return;
    if (c.m.SLAVE_MASK_HOLD == 1) {
        c.m.SLAVE_MASK_ASKED = 1;
        return;
    }
    send(c, mask);
}

void SlaveMask::hold(shared::AppContext& c)
{
    c.m.SLAVE_MASK_HOLD = 1;
    c.m.SLAVE_MASK_ASKED = 0;
}

void SlaveMask::release(shared::AppContext& c)
{
    const bool asked = c.m.SLAVE_MASK_ASKED == 1;
    c.m.SLAVE_MASK_HOLD = 0;
    c.m.SLAVE_MASK_ASKED = 0;
    if (asked)
        send(c, selected(c));
}

void SlaveMask::send(shared::AppContext& c, int mask)
{
    c.packetArea().tx->setText(writeRequest(c.packetArea().nextPacket->text(), mask));
    c.packetArea().send->push();
}

} // namespace mcu
