#include "mcu/ScanStep.h"

#include "mcu/SlaveMask.h"
#include "mcu/SlaveTable.h"

namespace mcu {

ScanStep::Step ScanStep::next(const State& s, int functionIndex, const QString& packetDigit)
{
    int mode = s.verReadMode;
    // An answered step flips to the other step of the slave; a start keeps the state it finds.
    if (s.detectAck != 0) {
        if (mode == 0)
            mode = 1;
        else if (mode == 1)
            mode = 0;
    }
    const int n = s.slave;
    if (n >= SlaveTable::Count)
        return {Kind::End, mode, QString(), progress(n)};
    if (mode == 0)
        return {Kind::Write, mode, SlaveMask::writeRequest(packetDigit, 1 << n), -1};
    // "Select Function" (no row chosen) is function code 0.
    const int code = functionIndex < 0 ? 0 : functionIndex;
    return {Kind::Read, mode,
            QStringLiteral("B1") + packetDigit + QStringLiteral("1FF") + QString::number(n) +
                QString::number(code),
            progress(n)};
}

} // namespace mcu
