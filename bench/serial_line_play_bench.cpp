// A 1,000-row script of register writes played the way a user plays it: the main window shown,
// the real serial stack over a pseudo-terminal, and at its far end the simulated board answering at
// the pace of a 57,600 baud line (each acknowledge leaves once the 6-byte request and the 1-byte
// answer would have crossed it). The line allows one row every 1.215 ms; the host should come
// close to that, and its own CPU for a row should stay within a tenth of the request's line time,
// so that a slower machine keeps up as well. The board's thread is left out of the CPU figure.
#include "kit/CheckBox.h"
#include "platform/ElapsedTickClock.h"
#include "script/play/Continuation.h"
#include "shared/PlayMachine.h"
#include "script/PlayRig.h"
#include "support/PtyBoard.h"
#include "support/PtyPortLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr int Rows = 1000;
constexpr int Baud = 57600;
constexpr double ByteMicroseconds = 10 * 1e6 / Baud;
constexpr double LineMicrosecondsPerRow = (6 + 1) * ByteMicroseconds;
constexpr double CpuBudgetMicrosecondsPerRow = 6 * ByteMicroseconds / 10;

qint64 processCpuNanoseconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The process's resident memory, in kB.
double residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6));
    return 0;
}

// Sleeps in the event loop as the program does (a loop that spins would count as the host's CPU)
// and looks at `done` after every event; the play ends inside one, and a timer ends a wait too long.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(timeoutMs);
    while (!done() && !late)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

void BM_PlayRegisterWritesOverPacedLine(benchmark::State& state)
{
    testsupport::PtyBoard pty;
    if (!pty.isValid()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    pty.paceToLine(Baud);
    testsupport::PtyPortLink link(pty.slavePath());
    platform::ElapsedTickClock clock;
    testsupport::PlayRig rig(link, clock);
    rig.open();
    auto& c = rig.context();
    const auto idle = [&] {
        return c.play.phase(c.m) == shared::PlayMachine::Phase::Idle &&
               !script::play::Continuation::awaitingReply(c);
    };
    // The connect's version probe goes out on the transaction timer and must be answered first.
    if (!link.isOpen() ||
        !waitFor([&] { return rig.m().timer_action_state == 1 && rig.m().Executing_Command == 0; }, 5000)) {
        state.SkipWithError("the board did not answer the connect");
        return;
    }
    rig.selectForWrite(0x05, QStringLiteral("A5"));
    for (int i = 0; i < Rows; ++i)
        rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("REG_panel_and_Push_1"));
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    // With Auto CLR log off the packet log fills up to its limit and stays there.
    rig.get<kit::CheckBox>("CheckBox105").setValue(state.range(0) != 0);

    qint64 nanoseconds = 0;
    qint64 cpu = 0;
    double firstPlayCpu = 0;
    double lastPlayCpu = 0;
    qint64 played = 0;
    double residentHalfway = 0;
    for (auto _ : state) {
        const qint64 cpuBefore = processCpuNanoseconds() - pty.pacingCpuNanoseconds();
        QElapsedTimer wall;
        wall.start();
        rig.click(script::play::PlayControls::PlayAll);
        const bool ended = waitFor(idle, 60000);
        nanoseconds += wall.nsecsElapsed();
        const qint64 playCpu = processCpuNanoseconds() - pty.pacingCpuNanoseconds() - cpuBefore;
        cpu += playCpu;
        if (!ended || rig.status() != QStringLiteral("Done all")) {
            state.SkipWithError("the play did not run to its end");
            break;
        }
        played += Rows;
        lastPlayCpu = double(playCpu) / 1000.0 / Rows;
        // The board's logs of every request are the rig's, not the program's memory; they go
        // between plays, while the board is not being paced.
        pty.stopPacing();
        pty.clearLogs();
        pty.paceToLine(Baud);
        if (firstPlayCpu == 0)
            firstPlayCpu = lastPlayCpu;
        if (played == Rows * ((state.max_iterations + 1) / 2))
            residentHalfway = residentKilobytes();
    }
    if (played > 0) {
        const double wallMicroseconds = double(nanoseconds) / 1000.0 / double(played);
        state.counters["rows_per_s"] = 1e6 / wallMicroseconds;
        state.counters["line_rows_per_s"] = 1e6 / LineMicrosecondsPerRow;
        state.counters["line_share_pct"] = 100.0 * LineMicrosecondsPerRow / wallMicroseconds;
        state.counters["wall_us_per_row"] = wallMicroseconds;
        state.counters["cpu_us_per_row"] = double(cpu) / 1000.0 / double(played);
        state.counters["cpu_budget_us"] = CpuBudgetMicrosecondsPerRow;
        // Per-row work must not grow from play to play in one process.
        state.counters["cpu_us_first_play"] = firstPlayCpu;
        state.counters["cpu_us_last_play"] = lastPlayCpu;
        // Nor may memory. The first plays fill the packet log (when it is kept) up to its limit;
        // from then on, what the plays of the first half settled on is all a play needs.
        state.counters["rss_kb_growth_second_half"] = residentKilobytes() - residentHalfway;
    }
}
BENCHMARK(BM_PlayRegisterWritesOverPacedLine)
    ->ArgName("auto_clear_log")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(7);

} // namespace
