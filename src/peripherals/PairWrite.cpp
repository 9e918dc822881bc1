#include "peripherals/PairWrite.h"

#include "shared/AppContext.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "transport/PacketArea.h"

namespace peripherals {

QString PairWrite::commandByte(bool slaveRole)
{
    return slaveRole ? QStringLiteral("B0") : QStringLiteral("30");
}

QString PairWrite::request(bool slaveRole, const QString& packetDigit, const QStringList& pairs)
{
    const int count = qMax(qsizetype(1), pairs.size()) - 1;
    return commandByte(slaveRole) + packetDigit + QString::number(count, 16).toUpper() +
           pairs.join(QString());
}

QString PairWrite::packetDigit(const shared::AppContext& c)
{
    return c.packetArea().nextPacket->text();
}

void PairWrite::send(shared::AppContext& c, const QString& request)
{
    c.packetArea().tx->setText(request);
    c.packetArea().send->push();
}

} // namespace peripherals
