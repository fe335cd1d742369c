// "全ての回で確認": ten tickets against all 2,097 real draws, as the window
// and the command line do it (parsing the lines included).
#include "analysis/ticketcheck.h"
#include "analysis/ticketparser.h"
#include "history/draw.h"
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

std::span<const loto6::Draw> realDraws()
{
    static const loto6::History history = [] {
        const char *file = LOTO6_DATA_DIR "/loto6-real-2097.dat";
        const loto6::HistoryListing read = loto6::HistoryListing::read(file);
        if (read.status() != loto6::ReadStatus::Ok || read.lineCount() != 2097) {
            std::fprintf(stderr, "missing or short real draws: %s\n", file);
            std::abort();
        }
        return loto6::History::of(read, loto6::loto6Game());
    }();
    return history.draws();
}

constexpr const char *kTenLines = "1 5 12 22 33 40\n"
                                  "０１，０５，１２，２２，３３，４３\n"
                                  "2 9 17 25 31 38\n"
                                  "6、13、21、29、36、42\n"
                                  "3 4 10 19 27 41\n"
                                  "7 8 14 23 30 35\n"
                                  "11 15 16 20 24 39\n"
                                  "18 26 28 32 34 37\n"
                                  "1 2 3 4 5 6\n"
                                  "38 39 40 41 42 43\n";

void BM_CheckTenLinesAgainstAllDraws(benchmark::State &state)
{
    const std::span<const loto6::Draw> draws = realDraws();
    for (auto _ : state) {
        const loto6::ParsedTickets parsed = loto6::parseTickets(loto6::loto6Game(), kTenLines);
        for (const loto6::TicketLine &line : parsed.tickets) {
            benchmark::DoNotOptimize(
                loto6::checkAgainstAllDraws(loto6::loto6Game(), line.numbers, draws));
        }
    }
    state.counters["draws"] = static_cast<double>(draws.size());
}

BENCHMARK(BM_CheckTenLinesAgainstAllDraws)->Unit(benchmark::kMicrosecond);

} // namespace
