// The back-test: how each method would have done on every past draw. For
// every stored draw from the second to the last, each method proposes six
// numbers from the draws before it, exactly as the main window would have
// when that draw was the next one, and the proposal is compared with the
// draw. The targets are spread over threads; the result is the same for any
// number of them.
#pragma once

#include "analysis/standardmethods.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace loto6 {

struct RowResult
{
    std::string name;
    int targets = 0;                                    // targets the method proposed for
    std::array<int, kNumbersPerTicket + 1> hitCounts{}; // targets with 0 to 6 hits
    std::array<int, kTierCount> tierCounts{};           // 1等 to 5等

    double meanHits() const;
    // (mean - 36/43) / sqrt(variance / targets); 0 without targets.
    double z() const;
};

struct BacktestResult
{
    std::uint64_t seed = 1;
    int drawCount = 0; // draws in the history; the targets are draws 2 to drawCount
    std::vector<RowResult> rows;

    int targetCount() const { return drawCount > 1 ? drawCount - 1 : 0; }
};

// Shared by the caller and a running back-test: the caller polls the
// progress and may ask for a stop from any thread.
struct BacktestProgress
{
    std::atomic<int> targetsDone{0};
    std::atomic<bool> cancelRequested{false};
};

struct BacktestOptions
{
    std::uint64_t seed = 1;
    int threads = 0;    // 0: one per core
    MethodList methods; // empty: standardMethods()
};

// historyLines are the history file's lines, oldest first. Returns nothing
// when the progress's cancel was requested before the end.
std::optional<BacktestResult> runBacktest(const std::vector<std::string> &historyLines,
                                          const BacktestOptions &options = {},
                                          BacktestProgress *progress = nullptr);

} // namespace loto6
