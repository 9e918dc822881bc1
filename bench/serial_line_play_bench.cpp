// A 1,000-row script of register writes played the way a user plays it: the main window shown,
// the real serial stack over a pseudo-terminal, and at its far end the simulated board answering at
// the pace of a 57,600 baud line (each acknowledge leaves once the 5-byte request and the 1-byte
// answer would have crossed it, 1,042 µs a row). The host should come close to that, and its own
// CPU for a row should stay within a tenth of the row's line time, so that a slower machine keeps
// up as well. The board's thread is left out of the CPU figure.
//
// The window is played narrow (the script area closed, so the list is never painted) and wide, as
// a user watches a play: the script area open and the list following the playing row. The script
// is loaded as a file is, so the list shows what a loaded script shows.
//
// With TINDRAL_BENCH_PEER set to a command (e.g. "$PWD/bench/pyserial_peer.py", the pyserial loop
// beside this file), what a user would write instead runs before every play against a board of its
// own paced the same way, given the board's terminal and the number of rows; it prints
// "cpu_us_per_tx=… wall_us_per_tx=…".
// The figures then also stand as ratios to that peer, measured back to back with the program. On a
// virtual machine the host may take processors away for milliseconds at a time; the time it took
// during the program's plays and during the peer's stands beside the figures, which compare only
// where the two met about as much of it.
#include "kit/CheckBox.h"
#include "kit/DisclosureTriangle.h"
#include "platform/ElapsedTickClock.h"
#include "script/files/ScriptFileLoader.h"
#include "script/play/Continuation.h"
#include "shared/PlayMachine.h"
#include "script/PlayRig.h"
#include "support/PtyBoard.h"
#include "support/PtyPortLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

constexpr int Rows = 1000;
constexpr int Baud = 57600;
constexpr double ByteMicroseconds = 10 * 1e6 / Baud;
constexpr int RequestBytes = 5; // command, packet and count, address, value, trailer
constexpr int ReplyBytes = 1;   // the acknowledge
constexpr double LineMicrosecondsPerRow = (RequestBytes + ReplyBytes) * ByteMicroseconds;
constexpr double CpuBudgetMicrosecondsPerRow = LineMicrosecondsPerRow / 10;
// A row this much later than the one before stands out on a line whose rows take 1.04 ms.
constexpr auto SlowRowGap = std::chrono::milliseconds(2);

qint64 processCpuNanoseconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The time a virtual machine's host has kept its processors from running what was ready to run,
// all processors together, in ms ("steal" in /proc/stat; 0 on a machine of its own). A row that
// waits for a processor taken away comes late whoever's it is: figures of the program and of the
// peer are comparable only where both met about as much of it.
double stolenMilliseconds()
{
    std::ifstream stat("/proc/stat");
    std::string cpu;
    double field[8] = {};
    stat >> cpu;
    for (double& f : field)
        stat >> f;
    return stat ? field[7] * 1000.0 / double(::sysconf(_SC_CLK_TCK)) : 0.0;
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

// Rows that reached the board more than SlowRowGap after the row before them, and of those the
// ones the host made late: from the moment the answer before had left the board, the host took
// longer than all the gap leaves over the row's line time, whatever the board did.
struct SlowRows
{
    int all = 0;
    int hostLate = 0;
    SlowRows& operator+=(const SlowRows& o)
    {
        all += o.all;
        hostLate += o.hostLate;
        return *this;
    }
};

SlowRows slowRows(const testsupport::PtyBoard& board)
{
    const auto& arrivals = board.requestArrivals();
    const auto& departures = board.answerDepartures();
    const auto hostMargin = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        SlowRowGap - std::chrono::duration<double, std::micro>(LineMicrosecondsPerRow));
    SlowRows slow;
    for (size_t i = 1; i < arrivals.size(); ++i) {
        if (arrivals[i] - arrivals[i - 1] <= SlowRowGap)
            continue;
        ++slow.all;
        if (i - 1 < departures.size() && arrivals[i] - departures[i - 1] > hostMargin)
            ++slow.hostLate;
    }
    return slow;
}

// The peer loop, run against a board of its own paced to the same line.
class Peer
{
public:
    Peer()
    {
        const QString command = qEnvironmentVariable("TINDRAL_BENCH_PEER");
        if (!command.isEmpty() && board_.isValid())
            command_ = QProcess::splitCommand(command);
    }
    bool enabled() const { return !command_.isEmpty(); }

    struct Figures
    {
        double wallMicroseconds = 0; // a row, as the peer measured it
        double cpuMicroseconds = 0;  // a row, the peer's own process
        int rows = 0;
        SlowRows slow;
        double stolenMs = 0; // the machine's, during the peer's run (its start-up included)
        double seconds = 0;
    };
    std::optional<Figures> play(int rows)
    {
        board_.clearLogs();
        board_.paceToLine(Baud);
        const double stolenBefore = stolenMilliseconds();
        QElapsedTimer wall;
        wall.start();
        QProcess peer;
        peer.setProgram(command_.first());
        peer.setArguments(command_.mid(1) << board_.slavePath() << QString::number(rows));
        peer.start();
        const bool finished = peer.waitForFinished(120000) && peer.exitCode() == 0;
        const double stolen = stolenMilliseconds() - stolenBefore;
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        board_.stopPacing();
        if (!finished)
            return std::nullopt;
        static const QRegularExpression figures(
            QStringLiteral("cpu_us_per_tx=([0-9.]+) wall_us_per_tx=([0-9.]+)"));
        const QRegularExpressionMatch m = figures.match(QString::fromLocal8Bit(peer.readAllStandardOutput()));
        if (!m.hasMatch())
            return std::nullopt;
        return Figures{m.captured(2).toDouble(), m.captured(1).toDouble(), rows, slowRows(board_), stolen, seconds};
    }

private:
    QStringList command_;
    testsupport::PtyBoard board_;
};

// The rows of a script file of register writes, as a user's file holds them.
QStringList registerWriteLines(int rows)
{
    QStringList lines;
    for (int i = 0; i < rows; ++i)
        lines << QStringLiteral("OFF,Execute_IREG_ACCSESS,XX,,0,,,,,REG_panel_and_Push_1,");
    return lines;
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
    script::files::ScriptFileLoader::insertLines(c, registerWriteLines(Rows));
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    // With Auto CLR log off the packet log fills up to its limit and stays there.
    rig.get<kit::CheckBox>("CheckBox105").setValue(state.range(0) != 0);
    if (state.range(1) != 0) {
        // The script area opens as the user opens it, and the window is drawn wide before the play.
        rig.get<kit::DisclosureTriangle>("DisclosureTriangle1").click();
        waitFor([] { return false; }, 300);
    }
    // The connect's probe is no row of a play: the first play's gaps start at its own first row.
    pty.stopPacing();
    pty.clearLogs();
    pty.paceToLine(Baud);

    Peer peer;
    double peerWall = 0;
    double peerCpu = 0;
    qint64 peerRows = 0;
    SlowRows peerSlow;
    double peerStolenMs = 0;
    double peerSeconds = 0;

    qint64 nanoseconds = 0;
    qint64 cpu = 0;
    double firstPlayCpu = 0;
    double lastPlayCpu = 0;
    qint64 played = 0;
    SlowRows slow;
    double stolenMs = 0;
    double residentHalfway = 0;
    for (auto _ : state) {
        // The peer goes first and the program right after, so that both meet the same machine.
        if (peer.enabled()) {
            const auto figures = peer.play(Rows);
            if (!figures) {
                state.SkipWithError("the peer loop did not run to its end");
                break;
            }
            peerWall += figures->wallMicroseconds * figures->rows;
            peerCpu += figures->cpuMicroseconds * figures->rows;
            peerRows += figures->rows;
            peerSlow += figures->slow;
            peerStolenMs += figures->stolenMs;
            peerSeconds += figures->seconds;
        }
        const double stolenBefore = stolenMilliseconds();
        const qint64 cpuBefore = processCpuNanoseconds() - pty.pacingCpuNanoseconds();
        QElapsedTimer wall;
        wall.start();
        rig.click(script::play::PlayControls::PlayAll);
        const bool ended = waitFor(idle, 60000);
        nanoseconds += wall.nsecsElapsed();
        stolenMs += stolenMilliseconds() - stolenBefore;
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
        slow += slowRows(pty);
        pty.clearLogs();
        pty.paceToLine(Baud);
        if (firstPlayCpu == 0)
            firstPlayCpu = lastPlayCpu;
        if (played == Rows * ((state.max_iterations + 1) / 2))
            residentHalfway = residentKilobytes();
    }
    if (played > 0) {
        const double wallMicroseconds = double(nanoseconds) / 1000.0 / double(played);
        const double cpuMicroseconds = double(cpu) / 1000.0 / double(played);
        state.counters["rows_per_s"] = 1e6 / wallMicroseconds;
        state.counters["line_rows_per_s"] = 1e6 / LineMicrosecondsPerRow;
        state.counters["line_share_pct"] = 100.0 * LineMicrosecondsPerRow / wallMicroseconds;
        state.counters["wall_us_per_row"] = wallMicroseconds;
        state.counters["wall_vs_line"] = wallMicroseconds / LineMicrosecondsPerRow;
        state.counters["cpu_us_per_row"] = cpuMicroseconds;
        state.counters["cpu_budget_us"] = CpuBudgetMicrosecondsPerRow;
        state.counters["cpu_vs_line"] = cpuMicroseconds / LineMicrosecondsPerRow;
        state.counters["slow_rows_pct"] = 100.0 * double(slow.all) / double(played);
        state.counters["host_late_rows_pct"] = 100.0 * double(slow.hostLate) / double(played);
        state.counters["stolen_ms_per_s"] = stolenMs / (double(nanoseconds) / 1e9);
        // Per-row work must not grow from play to play in one process.
        state.counters["cpu_us_first_play"] = firstPlayCpu;
        state.counters["cpu_us_last_play"] = lastPlayCpu;
        // Nor may memory. The first plays fill the packet log (when it is kept) up to its limit;
        // from then on, what the plays of the first half settled on is all a play needs.
        state.counters["rss_kb_growth_second_half"] = residentKilobytes() - residentHalfway;
        if (peerRows > 0) {
            const double peerWallMicroseconds = peerWall / double(peerRows);
            const double peerCpuMicroseconds = peerCpu / double(peerRows);
            state.counters["peer_wall_us_per_row"] = peerWallMicroseconds;
            state.counters["peer_cpu_us_per_row"] = peerCpuMicroseconds;
            state.counters["peer_slow_rows_pct"] = 100.0 * double(peerSlow.all) / double(peerRows);
            state.counters["peer_host_late_rows_pct"] = 100.0 * double(peerSlow.hostLate) / double(peerRows);
            state.counters["peer_stolen_ms_per_s"] = peerSeconds > 0 ? peerStolenMs / peerSeconds : 0.0;
            state.counters["wall_vs_peer"] = wallMicroseconds / peerWallMicroseconds;
            state.counters["cpu_vs_peer"] = cpuMicroseconds / peerCpuMicroseconds;
        }
    }
}
BENCHMARK(BM_PlayRegisterWritesOverPacedLine)
    ->ArgNames({"auto_clear_log", "script_area"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(7);

} // namespace
