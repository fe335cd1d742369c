// The elimination tally on a full window of the newest 601 real draws, for lag
// depths 1, 5 and all (600): the literal loop, the earlier tally through
// prefix sums of every draw (kept here as it was, for comparison) and the
// sliding window the program uses now.
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"
#include "predict/eliminationmethod.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const loto6::Game &game()
{
    return loto6::loto6Game();
}

// The methods' window of the real history: its newest 601 draws.
std::span<const loto6::Draw> fullWindow()
{
    static const loto6::History history = [] {
        const char *file = LOTO6_DATA_DIR "/loto6-real-2097.dat";
        const loto6::HistoryListing read = loto6::HistoryListing::read(file);
        loto6::History real = loto6::History::of(read, game());
        if (read.status() != loto6::ReadStatus::Ok || real.window().size() != 601) {
            std::fprintf(stderr, "cannot read 601 draws from %s\n", file);
            std::exit(1);
        }
        return real;
    }();
    return history.window();
}

// The tally as it was before the sliding window: a running sum of the shifts
// from draws 0 to s - 1 for every s, each target taking a difference of two.
loto6::Tally prefixSumTally(std::span<const loto6::Draw> draws, int lagDepth)
{
    constexpr int kNumbers = 43;
    const auto isNumber = [](int v) {
        return v >= 1 && v <= kNumbers;
    };
    const auto shiftsFromTo = [](int u, int v) {
        const auto isShift = [](int a) {
            return a >= 1 && a <= 42;
        };
        return (isShift(v - u) ? 1 : 0) + (isShift(v + kNumbers - u) ? 1 : 0);
    };
    loto6::Tally tally(kNumbers);
    const int n = static_cast<int>(draws.size());
    const int depth = std::min(lagDepth, n);
    if (depth < 1) {
        return tally;
    }
    std::vector<std::array<std::int32_t, kNumbers>> reach(static_cast<std::size_t>(n) + 1);
    for (int s = 0; s < n; ++s) {
        reach[s + 1] = reach[s];
        for (const int u : draws[s].numbers()) {
            for (int v = 1; v <= kNumbers; ++v) {
                reach[s + 1][v - 1] += shiftsFromTo(u, v);
            }
        }
    }
    for (int t = 1; t < n; ++t) { // the draw to come, t = n, holds no numbers
        const int first = std::max(0, t - depth);
        for (const int v : draws[t].numbers()) {
            if (isNumber(v)) {
                tally[v - 1] += reach[t][v - 1] - reach[first][v - 1];
            }
        }
    }
    return tally;
}

// All three must agree, or the figures compare different things.
void checkAgreement(std::span<const loto6::Draw> draws, int lagDepth, benchmark::State &state)
{
    const loto6::Tally literal = loto6::literalTally(draws, game(), lagDepth);
    if (prefixSumTally(draws, lagDepth) != literal ||
        loto6::fastTally(draws, game(), lagDepth) != literal) {
        state.SkipWithError("the tallies disagree");
    }
}

void BM_LiteralTally(benchmark::State &state)
{
    const auto draws = fullWindow();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            loto6::literalTally(draws, game(), static_cast<int>(state.range(0))));
    }
}

void BM_PrefixSumTally(benchmark::State &state)
{
    const auto draws = fullWindow();
    checkAgreement(draws, static_cast<int>(state.range(0)), state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefixSumTally(draws, static_cast<int>(state.range(0))));
    }
}

void BM_SlidingWindowTally(benchmark::State &state)
{
    const auto draws = fullWindow();
    checkAgreement(draws, static_cast<int>(state.range(0)), state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loto6::fastTally(draws, game(), static_cast<int>(state.range(0))));
    }
}

// The window's way: every few milliseconds a chance to process events.
void BM_SlidingWindowTallyWithKeepGoing(benchmark::State &state)
{
    const auto draws = fullWindow();
    const loto6::KeepGoing keepGoing = [] {
        return true;
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            loto6::fastTally(draws, game(), static_cast<int>(state.range(0)), keepGoing));
    }
}

void BM_WholeRun(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            loto6::runElimination(fullWindow(), game(), static_cast<int>(state.range(0))));
    }
}

BENCHMARK(BM_LiteralTally)->Arg(1)->Arg(5)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefixSumTally)->Arg(1)->Arg(5)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlidingWindowTally)->Arg(1)->Arg(5)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlidingWindowTallyWithKeepGoing)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeRun)->Arg(1)->Arg(5)->Arg(600)->Unit(benchmark::kMicrosecond);

} // namespace
