// The cycle method: numbers are taken to come back after a fixed number of
// draws. Two to four numbers of the draw `period` draws before the next one
// are carried over and the rest is filled from a shuffled pool.
#pragma once

#include "history/game.h"

#include <array>

namespace loto6 {

struct DrawTable;
class RandomSource;

enum class CycleOutcome
{
    Picked,
    NoPeriod,
    PeriodTooLong
};

struct CycleResult
{
    CycleOutcome outcome = CycleOutcome::Picked;
    // Ascending; the window shows the first six, the seventh stays hidden.
    std::array<int, kFieldsPerRecord> candidates{};
};

// period 0 means none chosen yet. Draws from the random source only when it
// picks.
CycleResult cyclePick(const DrawTable &table, int period, RandomSource &random);

} // namespace loto6
