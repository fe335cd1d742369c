// The exact count of each game's combinations that pass the ticket rules, on
// one core (run under taskset -c 2): Loto 6's C(43, 6), Loto 7's C(37, 7)
// and Mini Loto's C(31, 5), without rules and with sum, odd and high. Beside
// each, the floor: the plainest loop that visits every combination once
// (Gosper's next mask of k bits) and counts it; "ratio" is the count's time
// over the floor's.
#include "analysis/ticketrules.h"

#include "history/games.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

const loto6::Game &gameAt(std::int64_t index)
{
    return *loto6::allGames()[static_cast<std::size_t>(index)];
}

std::uint64_t floorCount(const loto6::Game &game)
{
    const std::uint64_t end = std::uint64_t{1} << game.highestNumber;
    std::uint64_t count = 0;
    for (std::uint64_t mask = (std::uint64_t{1} << game.ticketNumbers()) - 1; mask < end;) {
        benchmark::DoNotOptimize(mask);
        ++count;
        const std::uint64_t low = mask & -mask;
        const std::uint64_t ripple = mask + low;
        mask = ripple | (((mask ^ ripple) >> 2) / low);
    }
    return count;
}

// Rules that cut at every level but leave most of the tickets: sums within
// a quarter of the extremes, one to k − 1 odd and high.
loto6::TicketRules typicalRules(const loto6::Game &game)
{
    loto6::TicketRules rules(game);
    const int quarter = (game.largestSum() - game.smallestSum()) / 4;
    rules.sum = {game.smallestSum() + quarter, game.largestSum() - quarter};
    rules.odd = {1, game.ticketNumbers() - 1};
    rules.high = {1, game.ticketNumbers() - 1};
    return rules;
}

// Arg 0: the game (Loto 6, Loto 7, Mini Loto); arg 1: 0 without rules, 1
// with the typical ones.
void BM_GameCount(benchmark::State &state)
{
    const loto6::Game &game = gameAt(state.range(0));
    const loto6::TicketRules rules =
        state.range(1) == 0 ? loto6::TicketRules(game) : typicalRules(game);
    const loto6::TicketFilter filter(game, rules, {});
    std::uint64_t passing = 0;
    double countSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        passing = filter.count();
        benchmark::DoNotOptimize(passing);
        const auto counted = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(floorCount(game));
        const auto floored = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(counted - start).count();
        state.SetIterationTime(seconds);
        countSeconds += seconds;
        floorSeconds += std::chrono::duration<double>(floored - counted).count();
    }
    state.SetLabel(std::string(game.key));
    state.counters["passing"] = static_cast<double>(passing);
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorSeconds > 0 ? countSeconds / floorSeconds : 0.0;
}
BENCHMARK(BM_GameCount)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace
