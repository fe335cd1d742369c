// The whole back-test over the 2,097 real draws: all 23 rows on every core
// and on one, and each kind of row alone on every core.
#include "analysis/backtest.h"
#include "history/drawhistory.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

const std::vector<std::string> &realHistory()
{
    static const std::vector<std::string> lines = [] {
        const char *file = LOTO6_DATA_DIR "/loto6-real-2097.dat";
        loto6::HistoryLines read = loto6::readHistoryLines(file);
        if (read.status != loto6::ReadStatus::Ok || read.lines.size() != 2097) {
            std::fprintf(stderr, "cannot read the 2097 draws of %s\n", file);
            std::exit(1);
        }
        return read.lines;
    }();
    return lines;
}

loto6::MethodList rowsOf(int kind)
{
    const loto6::MethodList all = loto6::standardMethods();
    switch (kind) {
    case 1: // 神頼み
        return {all.begin(), all.begin() + 1};
    case 2: // 消去法 (three rows)
        return {all.begin() + 1, all.begin() + 4};
    case 3: // 周期法 (nineteen rows)
        return {all.begin() + 4, all.end()};
    default:
        return all;
    }
}

// range(0): threads (0 = one per core); range(1): 0 all rows, 1 random,
// 2 elimination, 3 cycle.
void BM_Backtest(benchmark::State &state)
{
    loto6::BacktestOptions options;
    options.threads = static_cast<int>(state.range(0));
    options.methods = rowsOf(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(loto6::runBacktest(realHistory(), options));
    }
    state.counters["threads"] = options.threads > 0
                                    ? options.threads
                                    : static_cast<int>(std::thread::hardware_concurrency());
}

BENCHMARK(BM_Backtest)
    ->ArgNames({"threads", "rows"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

} // namespace
