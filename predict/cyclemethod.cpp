#include "predict/cyclemethod.h"

#include "history/drawhistory.h"
#include "predict/pool.h"
#include "predict/randomsource.h"

#include <utility>

namespace loto6 {

namespace {

using Record = std::array<int, kFieldsPerRecord>;

Record referenceDraw(const DrawTable &table, int slot)
{
    Record reference{};
    for (int k = 0; k < kFieldsPerRecord; ++k) {
        reference[k] = fieldValue(table.drawLines[slot], k);
    }
    return reference;
}

// Positions 1 to 6 only: the record's first number never leaves the front.
void shuffleReference(Record &reference, RandomSource &random)
{
    forEachPair(random, kSwapRounds, [&reference](double first, double second) {
        std::swap(reference[carriedPosition(first)], reference[carriedPosition(second)]);
    });
}

// The scan runs to the end of the pool even after a match, so a number just
// moved to the tail is met again and moves one more place: the numbers left
// at the front depend on that.
void moveToTail(Pool &pool, const Record &carried, int lastCarried)
{
    int n = 0;
    for (int j = 0; j <= lastCarried; ++j) {
        for (int k = 1; k <= kHighestNumber; ++k) {
            if (carried[j] == pool[k - 1]) {
                std::swap(pool[k - 1], pool[kHighestNumber - 1 - n]);
                ++n;
            }
        }
    }
}

void sortAscending(Record &candidates)
{
    for (int i = 0; i < kFieldsPerRecord - 1; ++i) {
        for (int k = i + 1; k < kFieldsPerRecord; ++k) {
            if (candidates[i] > candidates[k]) {
                std::swap(candidates[i], candidates[k]);
            }
        }
    }
}

} // namespace

CycleResult cyclePick(const DrawTable &table, int period, RandomSource &random)
{
    if (period == 0) {
        return {CycleOutcome::NoPeriod, {}};
    }
    const int slot = table.drawCount - period;
    if (slot < 0 || slot >= kTableSlots) {
        return {CycleOutcome::PeriodTooLong, {}};
    }

    Record reference = referenceDraw(table, slot);
    shuffleReference(reference, random);
    const int keepCount = extraCarriedCount(random.next());

    Record candidates{};
    for (int i = 0; i <= keepCount; ++i) {
        candidates[i] = reference[i];
    }
    Pool pool{};
    shufflePool(pool, random);
    moveToTail(pool, candidates, keepCount);
    for (int i = keepCount + 1; i < kFieldsPerRecord; ++i) {
        candidates[i] = pool[i - keepCount - 1];
    }
    sortAscending(candidates);
    return {CycleOutcome::Picked, candidates};
}

} // namespace loto6
