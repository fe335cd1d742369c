// Importing the real 2,097-draw CSV into an empty history, from reading the
// file to the appended history, synced to the disk (target: at most 20 ms of
// wall time), and the parse alone.
#include "history/games.h"
#include "history/resultfile.h"
#include "history/resultimport.h"
#include "history/textfile.h"
#include "texts/importtexts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

namespace {

std::filesystem::path realCsv()
{
    const std::filesystem::path file =
        std::filesystem::path(LOTO6_DATA_DIR) / "loto6-real-2097.csv";
    if (!std::filesystem::exists(file)) {
        std::cerr << "real draw data missing: " << file << '\n';
        std::abort();
    }
    return file;
}

std::filesystem::path scratchFolder()
{
    std::random_device seed;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("loto6-bench-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_ImportRealCsvIntoEmptyHistory(benchmark::State &state)
{
    const std::filesystem::path csv = realCsv();
    const std::filesystem::path folder = scratchFolder();
    const std::filesystem::path history = folder / "loto.dat";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(history);
        state.ResumeTiming();
        const loto6::ImportResult result = loto6::importResults(csv, history, loto6::loto6Game());
        if (result.status != loto6::ImportStatus::Imported || result.lastNew != 2097) {
            state.SkipWithError(loto6::importText(result).c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ImportRealCsvIntoEmptyHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ParseRealCsv(benchmark::State &state)
{
    const std::string bytes = loto6::readWholeFile(realCsv()).bytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loto6::parseResultFile(bytes, loto6::loto6Game()));
    }
}
BENCHMARK(BM_ParseRealCsv)->Unit(benchmark::kMillisecond);

} // namespace
