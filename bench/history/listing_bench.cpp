// Loading long histories: a million real records (23 MB) and 60 MB of bare
// line ends, each read from the file and indexed as every reader does, and
// the statistics over every line read from that listing.
#include "analysis/numberstats.h"
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

namespace {

std::string realRecords()
{
    std::ifstream in(std::filesystem::path(LOTO6_DATA_DIR) / "loto6-real-2097.dat",
                     std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.empty()) {
        std::cerr << "real draw data missing from " LOTO6_DATA_DIR "\n";
        std::abort();
    }
    return bytes;
}

// The history for a benchmark argument: 0, a million records; 1, 60 MB of LF.
std::string historyFor(std::int64_t kind)
{
    if (kind == 1) {
        return std::string(std::size_t{60} << 20U, '\n');
    }
    const std::string real = realRecords(); // 2,097 records of 23 bytes
    std::string bytes;
    bytes.reserve(23'000'000);
    while (bytes.size() < 23'000'000) {
        bytes += real;
    }
    bytes.resize(23'000'000); // exactly 10^6 records
    return bytes;
}

// A file in the temporary folder with these bytes, removed when done.
class ScratchFile
{
public:
    explicit ScratchFile(const std::string &bytes)
    {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() /
                 ("loto6-bench-" + std::to_string(seed()) + std::to_string(seed()) + ".dat");
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    ~ScratchFile() { std::filesystem::remove(m_path); }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

void BM_ReadListing(benchmark::State &state)
{
    const ScratchFile file(historyFor(state.range(0)));
    for (auto _ : state) {
        const loto6::HistoryListing listing = loto6::HistoryListing::read(file.path());
        if (listing.status() != loto6::ReadStatus::Ok) {
            state.SkipWithError("the history was not read");
            break;
        }
        benchmark::DoNotOptimize(listing.lineCount());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(file.path())));
}
BENCHMARK(BM_ReadListing)->ArgName("lineEnds")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StatisticsOverEveryLine(benchmark::State &state)
{
    const loto6::HistoryListing listing(historyFor(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            loto6::numberStatistics(loto6::loto6Game(),
                                    loto6::History::of(listing, loto6::loto6Game()).draws())
                .chiSquare);
    }
}
BENCHMARK(BM_StatisticsOverEveryLine)
    ->ArgName("lineEnds")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
