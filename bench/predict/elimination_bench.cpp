// The elimination tally on a full table of 601 draws: the literal loop against
// the tally through prefix sums, for lag depths 1, 5 and all (600).
#include "history/drawhistory.h"
#include "predict/eliminationmethod.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>

namespace {

std::string recordLine(const std::array<int, 43> &numbers)
{
    std::string line;
    for (int k = 0; k < 7; ++k) {
        line += (numbers[k] < 10 ? "0" : "") + std::to_string(numbers[k]) + ",";
    }
    return line;
}

// The newest 601 real draws, topped up with made-up ones should the data
// folder be missing.
const loto6::DrawTable &fullTable()
{
    static const loto6::DrawTable table = [] {
        std::ifstream in(std::string(LOTO6_DATA_DIR) + "/loto6-real-1197.dat", std::ios::binary);
        const std::string contents{std::istreambuf_iterator<char>(in), {}};
        auto lines = loto6::splitLines(contents);
        std::mt19937 engine(1);
        while (lines.size() < loto6::kTableSlots) {
            std::array<int, 43> all{};
            std::iota(all.begin(), all.end(), 1);
            std::shuffle(all.begin(), all.end(), engine);
            lines.push_back(recordLine(all));
        }
        loto6::DrawTable full;
        std::copy_n(lines.end() - loto6::kTableSlots, loto6::kTableSlots, full.drawLines.begin());
        full.drawCount = full.fileLineCount = loto6::kTableSlots;
        return full;
    }();
    return table;
}

void BM_LiteralTally(benchmark::State &state)
{
    const auto fields = loto6::parseFieldTable(fullTable());
    for (auto _ : state) {
        benchmark::DoNotOptimize(loto6::literalTally(fields, static_cast<int>(state.range(0))));
    }
}

void BM_FastTally(benchmark::State &state)
{
    const auto fields = loto6::parseFieldTable(fullTable());
    for (auto _ : state) {
        benchmark::DoNotOptimize(loto6::fastTally(fields, static_cast<int>(state.range(0))));
    }
}

void BM_WholeRun(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            loto6::runElimination(fullTable(), static_cast<int>(state.range(0))));
    }
}

BENCHMARK(BM_LiteralTally)->Arg(1)->Arg(5)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastTally)->Arg(1)->Arg(5)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeRun)->Arg(1)->Arg(5)->Arg(600)->Unit(benchmark::kMicrosecond);

} // namespace
