// The time the wheel search takes to reach the best known size of each cell
// of its table, on every core and on one core (the second argument, 0 for
// every core). Each iteration searches afresh with its own seed and a budget
// of a minute; the counters say how many iterations reached the size and
// the mean size found. --benchmark_filter picks cells, e.g. "Wheel/16/3/3".
#include "analysis/wheelbounds.h"
#include "analysis/wheelsearch.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::array kCells{
    loto6::WheelCell{10, 4, 4}, loto6::WheelCell{12, 3, 3}, loto6::WheelCell{12, 4, 4},
    loto6::WheelCell{12, 5, 5}, loto6::WheelCell{13, 4, 4}, loto6::WheelCell{13, 5, 5},
    loto6::WheelCell{14, 3, 3}, loto6::WheelCell{15, 3, 3}, loto6::WheelCell{16, 3, 3},
    loto6::WheelCell{9, 4, 5},  loto6::WheelCell{10, 4, 6}, loto6::WheelCell{12, 4, 6},
    loto6::WheelCell{14, 3, 6},
};

void timeToBestKnown(benchmark::State &state)
{
    const loto6::WheelCell cell{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                static_cast<int>(state.range(2))};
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
        for (const loto6::WheelCell &cell : kCells) {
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
