// The exact count of the combinations that pass the ticket rules, on one
// core: without rules, with a typical set, and with every rule at once.
#include "analysis/ticketrules.h"

#include "history/draw.h"
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<loto6::Draw> realDraws()
{
    const loto6::History history = loto6::History::of(
        loto6::HistoryListing::read(LOTO6_DATA_DIR "/loto6-real-2097.dat"), loto6::loto6Game());
    return {history.draws().begin(), history.draws().end()};
}

loto6::TicketRules rulesFor(int set)
{
    loto6::TicketRules rules(loto6::loto6Game());
    if (set >= 1) {
        rules.sum = {100, 160};
        rules.odd = {2, 4};
        rules.high = {2, 4};
    }
    if (set >= 2) {
        rules.keep = {7};
        rules.exclude = {13, 31};
        rules.maxRun = 2;
        rules.maxSameDigit = 2;
        rules.noPastWinners = true;
    }
    return rules;
}

// Arg 0: no rules; 1: sum, odd and high; 2: every rule, past winners included.
void BM_CountPassing(benchmark::State &state)
{
    const loto6::TicketFilter filter(loto6::loto6Game(), rulesFor(static_cast<int>(state.range(0))),
                                     realDraws());
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.count());
    }
}
BENCHMARK(BM_CountPassing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Making the filter (sorting the past winners) and counting, as a change of
// a rule in the window does.
void BM_FilterAndCount(benchmark::State &state)
{
    const std::vector<loto6::Draw> draws = realDraws();
    const loto6::TicketRules rules = rulesFor(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loto6::TicketFilter(loto6::loto6Game(), rules, draws).count());
    }
}
BENCHMARK(BM_FilterAndCount)->Unit(benchmark::kMillisecond);

} // namespace
