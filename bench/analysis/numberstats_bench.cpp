// The number statistics over the 2,097 real draws: the figures alone for each
// offered span, and the whole of loto6 --stats (read the file, count, write
// the report).
#include "analysis/numberstats.h"
#include "history/draw.h"
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"
#include "texts/statstexts.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

namespace {

const std::string kRealDraws = std::string(LOTO6_DATA_DIR) + "/loto6-real-2097.dat";

std::span<const loto6::Draw> realDraws()
{
    static const loto6::History history = [] {
        const loto6::HistoryListing listing = loto6::HistoryListing::read(kRealDraws);
        if (listing.status() != loto6::ReadStatus::Ok || listing.lineCount() != 2097) {
            std::fprintf(stderr, "the real draws are missing: %s\n", kRealDraws.c_str());
            std::exit(1);
        }
        return loto6::History::of(listing, loto6::loto6Game());
    }();
    return history.draws();
}

void figures(benchmark::State &state, int span)
{
    const std::span<const loto6::Draw> draws = realDraws();
    for (auto _ : state) {
        benchmark::DoNotOptimize(loto6::numberStatistics(loto6::loto6Game(), draws, span));
    }
}
BENCHMARK_CAPTURE(figures, newest_50, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(figures, newest_100, 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(figures, newest_601, 601)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(figures, all_2097, loto6::kWholeHistory)->Unit(benchmark::kMicrosecond);

void wholeReportFromFile(benchmark::State &state)
{
    realDraws();
    for (auto _ : state) {
        const loto6::History history =
            loto6::History::of(loto6::HistoryListing::read(kRealDraws), loto6::loto6Game());
        benchmark::DoNotOptimize(
            loto6::statisticsReport(loto6::numberStatistics(loto6::loto6Game(), history.draws())));
    }
}
BENCHMARK(wholeReportFromFile)->Unit(benchmark::kMicrosecond);

} // namespace
