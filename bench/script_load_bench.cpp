// A script file of register writes loaded with "Load Script" into an empty list, the window shown
// wide with the script area open, as a user loads a long script to watch it play. The time runs
// from the press of the button until the window has drawn the loaded list. A load does its work
// once for the whole file, so four times the rows should take about four times as long: compare
// the 100,000-row load with the 25,000-row one.
#include "kit/DisclosureTriangle.h"
#include "kit/PushButton.h"
#include "script/PlayRig.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// A register write as a recorded script holds it, the command that plays it last.
QByteArray registerWriteFile(int rows)
{
    const QByteArray write[] = {
        "OFF,IREG_05_access_on,XX,,0,,,,,REG_panel_and_Push_2,\n",
        "OFF,IREG_05_data_set,XX,A5,0,,,,,REG_panel_and_Push_2,8\n",
        "OFF,IREG_operation_is_WR,XX,,0,,,,,REG_panel_and_Push_2,\n",
        "OFF,Execute_IREG_ACCSESS,XX,,0,,,,,REG_panel_and_Push_1,\n",
    };
    QByteArray file;
    for (int n = 0; n < rows; ++n)
        file += write[n % 4];
    return file;
}

// Until the window has drawn what the last change left.
void drawn()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BM_LoadScriptFile(benchmark::State& state)
{
    const int rows = int(state.range(0));
    testsupport::PlayRig rig;
    rig.open();
    rig.get<kit::DisclosureTriangle>("DisclosureTriangle1").click();
    drawn();
    const QString path =
        rig.fakes.folder.writeFile(QStringLiteral("Scripts/rows.txt"), registerWriteFile(rows));
    auto& list = rig.script();

    qint64 nanoseconds = 0;
    for (auto _ : state) {
        list.deleteAllRows();
        rig.m().Selected_Line = 0;
        drawn();
        rig.fakes.dialogs.clear();
        rig.fakes.dialogs.queueOpenPath(path);
        QElapsedTimer clock;
        clock.start();
        rig.get<kit::PushButton>("PushButton17").push();
        drawn();
        nanoseconds += clock.nsecsElapsed();
        if (list.listCount() != rows) {
            state.SkipWithError("the file did not load whole");
            break;
        }
    }
    state.counters["rows"] = rows;
    if (state.iterations() > 0)
        state.counters["us_per_row"] = double(nanoseconds) / 1000.0 / double(state.iterations()) / rows;
}
BENCHMARK(BM_LoadScriptFile)
    ->ArgNames({"rows"})
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
