// The cycle method's outcome worked out exactly over its own random
// choices, taking each of its shuffles to give every order the same chance.
// The method carries the reference record's first field and K = 1, 2 or 3
// of its other six fields (each K equally likely, each choice of K fields
// equally likely), takes 6 - K numbers from the front of a shuffled pool of
// 1 to 43 from which the carried numbers have been moved away (a uniformly
// chosen set of the numbers not carried), and shows the six smallest of the
// seven. Fields that read 0, repeat another or exceed 43 are carried as they
// are: they never match a pool entry, and 0 sorts to the front.
//
// For each of the 41 ways of carrying, the dropped seventh is either the
// largest carried number (when the pool's numbers all lie below it) or the
// largest pool number; the chances of the hits and of the bonus then follow
// from counting sets of pool numbers by kind, which TargetDraw::tail holds
// for the second case.
#pragma once

#include "analysis/targetchances.h"

#include <array>

namespace loto6 {

class TargetDraw;

using ReferenceRecord = std::array<int, kFieldsPerRecord>; // field values 0 to 99

// One of the 41 ways of carrying, of its chance 1 / (3 C(6, K)): the
// carried values and what the pool is left with.
struct CarriedNumbers
{
    double chance = 0.0;
    std::array<int, 4> values{}; // as carried, repeats and non-numbers included
    int size = 0;                // K + 1
    int largest = 0;
    std::array<int, 4> numbers{}; // the different ones of 1 to 43
    int numberCount = 0;
    int taken = 0;    // 6 - K pool numbers
    int poolSize = 0; // 43 less the carried numbers
};

// A reference record prepared once for all the targets it serves: its ways
// of carrying, its shares and the variance of the hits against a fair draw,
// none of which depend on the target.
class PreparedReference
{
public:
    PreparedReference(const Game &game, const ReferenceRecord &reference);

    const ReferenceRecord &record() const { return m_record; }
    // How many times, on average, each value is among the six shown.
    const Shares &shares() const { return m_shares; }

    TargetChances chancesAgainst(const TargetDraw &target) const;

private:
    ReferenceRecord m_record{};
    std::array<CarriedNumbers, 41> m_carries{};
    Shares m_shares{};
    double m_fairVariance = 0.0;
};

Shares cycleShares(const Game &game, const ReferenceRecord &reference);

// The chances against the target, with the shares for the z.
TargetChances cycleChances(const ReferenceRecord &reference, const TargetDraw &target);

} // namespace loto6
