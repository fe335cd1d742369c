// The whole back-test over the 2,097 real draws, exact and sampled: all 23
// rows on one core and on every core, and each kind of row alone on one core
// (exact) or every core (sampled).
#include "analysis/backtest.h"
#include "analysis/cpucount.h"
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

const loto6::History &realHistory()
{
    static const loto6::History history = [] {
        const char *file = LOTO6_DATA_DIR "/loto6-real-2097.dat";
        const loto6::HistoryListing read = loto6::HistoryListing::read(file);
        if (read.status() != loto6::ReadStatus::Ok || read.lineCount() != 2097) {
            std::fprintf(stderr, "cannot read the 2097 draws of %s\n", file);
            std::exit(1);
        }
        return loto6::History::of(read, loto6::loto6Game());
    }();
    return history;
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
// 2 elimination, 3 cycle; range(2): 0 exact, 1 sampled.
void BM_Backtest(benchmark::State &state)
{
    loto6::BacktestOptions options;
    options.mode = state.range(2) == 0 ? loto6::BacktestMode::Exact : loto6::BacktestMode::Sampled;
    options.threads = static_cast<int>(state.range(0));
    options.methods = rowsOf(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(loto6::runBacktest(realHistory(), options));
    }
    state.counters["threads"] = options.threads > 0 ? options.threads : loto6::usableCpuCount();
}

BENCHMARK(BM_Backtest)
    ->Name("BM_Backtest/exact")
    ->ArgNames({"threads", "rows", "sampled"})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Args({1, 1, 0})
    ->Args({1, 2, 0})
    ->Args({1, 3, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);

BENCHMARK(BM_Backtest)
    ->Name("BM_Backtest/sampled")
    ->ArgNames({"threads", "rows", "sampled"})
    ->Args({1, 0, 1})
    ->Args({0, 0, 1})
    ->Args({0, 1, 1})
    ->Args({0, 2, 1})
    ->Args({0, 3, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

} // namespace
