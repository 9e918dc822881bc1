// A framed script of 2,000 register-write rows played against the in-process simulated board.
// Each row is an Execute of one selected register: a 6-byte frame on the wire (command, packet
// and count, address, value, trailer; the 1-byte acknowledge comes back while the next frame
// could not go out anyway). At 57,600 baud and 10 bits a byte that is 1.04 ms of line time a row;
// the host's share of a row (executor, replayer, Execute, Send, receiver, event loop) should stay
// below a tenth of it. Run with the window shown (argument 1: every row's reply also repaints the
// packet area) and hidden (0: the play's own work and the event loop alone). A script fifty times
// as long must cost the same per row: nothing in a row's work may grow with the script.
#include "script/PlayRig.h"
#include "shared/PlayMachine.h"
#include "ui/main_window/MainWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr double WireMicrosecondsPerRow = 6 * 10 * 1e6 / 57600.0;

// Until the play has left the executor and no answer is on its way.
void playToTheEnd(testsupport::PlayRig& rig)
{
    while (rig.context().play.phase(rig.m()) != shared::PlayMachine::Phase::Idle ||
           rig.fakes.serial.hasPending())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BM_PlayRegisterWriteRows(benchmark::State& state)
{
    const int rows = int(state.range(1));
    testsupport::PlayRig rig;
    rig.open();
    if (state.range(0) == 0)
        rig.application->window().hide();
    rig.selectForWrite(0x05, QStringLiteral("A5"));
    for (int i = 0; i < rows; ++i)
        rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("REG_panel_and_Push_1"));
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));

    qint64 nanoseconds = 0;
    qint64 played = 0;
    for (auto _ : state) {
        const qsizetype before = rig.fakes.board.writes().size();
        QElapsedTimer clock;
        clock.start();
        rig.click(script::play::PlayControls::PlayAll);
        playToTheEnd(rig);
        nanoseconds += clock.nsecsElapsed();
        played += rig.fakes.board.writes().size() - before;
        if (rig.status() != QStringLiteral("Done all")) {
            state.SkipWithError("the play did not run to its end");
            break;
        }
        rig.fakes.board.clearLogs();
        rig.fakes.serial.clearWritten();
        rig.get<kit::TextField>("TextField41").setText(QString());
    }
    if (played > 0) {
        const double hostMicroseconds = double(nanoseconds) / 1000.0 / double(played);
        state.counters["rows"] = double(played) / double(state.iterations());
        state.counters["host_us_per_row"] = hostMicroseconds;
        state.counters["wire_us_per_row"] = WireMicrosecondsPerRow;
        state.counters["host_share_pct"] = 100.0 * hostMicroseconds / WireMicrosecondsPerRow;
    }
}
BENCHMARK(BM_PlayRegisterWriteRows)
    ->ArgNames({"shown", "rows"})
    ->Args({1, 2000})
    ->Args({0, 2000})
    ->Args({1, 100000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace
