// The time the wheel search takes to reach the best known size of each cell
// of its table, for Loto 6's tickets, on every core and on one core (the
// last argument, 0 for every core). Each iteration searches afresh with its
// own seed and a budget of a minute; the counters say how many iterations
// reached the size and the mean size found. --benchmark_filter picks cells,
// e.g. "Wheel/v:16/t:3/m:3".
#include "analysis/wheelbounds.h"
#include "analysis/wheelsearch.h"
#include "history/games.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// v, t, m of Loto 6's tickets.
struct Cell
{
    int v;
    int t;
    int m;
};

constexpr std::array kCells{
    Cell{10, 4, 4}, Cell{12, 3, 3}, Cell{12, 4, 4}, Cell{12, 5, 5}, Cell{13, 4, 4},
    Cell{13, 5, 5}, Cell{14, 3, 3}, Cell{15, 3, 3}, Cell{16, 3, 3}, Cell{9, 4, 5},
    Cell{10, 4, 6}, Cell{12, 4, 6}, Cell{14, 3, 6},
};

void timeToBestKnown(benchmark::State &state)
{
    const loto6::WheelCell cell =
        loto6::wheelCell(loto6::loto6Game(), static_cast<int>(state.range(0)),
                         static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    loto6::WheelSearchOptions options;
    options.budget = std::chrono::seconds(60);
    options.threads = static_cast<int>(state.range(3));
    double reached = 0;
    double sizes = 0;
    for (auto _ : state) {
        ++options.seed;
        const loto6::WheelSearchResult result = loto6::WheelSearch(cell, options).run();
        reached += result.reachedTarget ? 1 : 0;
        sizes += static_cast<double>(result.tickets.size());
        benchmark::DoNotOptimize(result.tickets.data());
    }
    state.counters["best_known"] = loto6::bestKnownWheelSize(cell);
    state.counters["reached"] = benchmark::Counter(reached, benchmark::Counter::kAvgIterations);
    state.counters["size"] = benchmark::Counter(sizes, benchmark::Counter::kAvgIterations);
}

void cells(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"v", "t", "m", "threads"});
    for (const int threads : {0, 1}) {
        for (const Cell &cell : kCells) {
            benchmark->Args({cell.v, cell.t, cell.m, threads});
        }
    }
}

BENCHMARK(timeToBestKnown)
    ->Name("Wheel")
    ->Apply(cells)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
