#pragma once

#include <QString>

namespace mcu {

// One push of "Scan Slave" as a plain function of the scan state: which step it takes and the
// request it sends. Every slave gets a write step (its bit alone in the select mask) and then a
// read step (the version register through the master, with the slave's parameter byte); past
// slave 7 comes the end step.
class ScanStep
{
public:
    enum class Kind
    {
        Write,
        Read,
        End
    };

    struct State
    {
        int detectAck;   // Module1.DETECT_ACK: 1 when the previous step has been dealt with
        int verReadMode; // Module1.SLAVE_VER_READ_MODE: 0 write step next, 1 read step next
        int slave;       // Module1.ACCESS_SLAVE_NUM, 8 past the last slave
    };

    struct Step
    {
        Kind kind;
        int verReadMode; // the state after this push
        QString request; // empty for the end step
        int progress;    // 100 * slave / 8 truncated; -1: the progress bar is left alone
    };

    // `functionIndex` is the row of the slave's function popup, its code in the parameter byte.
    static Step next(const State& state, int functionIndex, const QString& packetDigit);
    // A push with nothing outstanding starts a scan (or, with every slave passed, ends it again).
    static bool starts(const State& state) { return state.detectAck == 0; }
    static int progress(int slave) { return 100 * slave / 8; }
};

} // namespace mcu
