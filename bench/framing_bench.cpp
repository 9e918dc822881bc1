#include "transport/Framing.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

void BM_Frame1000Requests(benchmark::State& state)
{
    QStringList requests;
    for (int i = 0; i < 1000; ++i) {
        QString tx = QStringLiteral("30%1F").arg(i % 16, 1, 16).toUpper();
        for (int p = 0; p < 16; ++p)
            tx += QStringLiteral("%1%2").arg(p, 2, 16, QLatin1Char('0')).arg((i + p) % 256, 2, 16, QLatin1Char('0')).toUpper();
        requests << tx;
    }
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString& r : requests)
            total += transport::frameBytes(r).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Frame1000Requests)->Unit(benchmark::kMicrosecond);

} // namespace
