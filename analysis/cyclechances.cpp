#include "analysis/cyclechances.h"

#include "analysis/targetdraw.h"

#include <algorithm>

namespace loto6 {

namespace {

// One way of carrying: K and the fields 1 to 6 carried besides the first
// (bit i - 1 for field i), with its chance 1 / (3 C(6, K)).
struct CarryChoice
{
    int keep = 0;
    unsigned fields = 0;
    double chance = 0.0;
};

std::array<CarryChoice, 41> makeCarryChoices()
{
    std::array<CarryChoice, 41> choices{};
    std::size_t next = 0;
    for (int keep = 1; keep <= 3; ++keep) {
        for (unsigned fields = 0; fields < 64; ++fields) {
            if (__builtin_popcount(fields) == keep) {
                choices[next++] = {keep, fields, 1.0 / (3.0 * binomialChance(6, keep))};
            }
        }
    }
    return choices;
}

const std::array<CarryChoice, 41> kCarryChoices = makeCarryChoices();

using Carry = CarriedNumbers;

bool isNumber(const Game &game, int value)
{
    return value >= 1 && value <= game.highestNumber;
}

Carry carryOf(const Game &game, const ReferenceRecord &reference, const CarryChoice &choice)
{
    Carry carry;
    carry.chance = choice.chance;
    carry.values[carry.size++] = reference[0];
    for (int field = 1; field <= 6; ++field) {
        if (((choice.fields >> (field - 1)) & 1U) != 0U) {
            carry.values[carry.size++] = reference[static_cast<std::size_t>(field)];
        }
    }
    for (int i = 0; i < carry.size; ++i) {
        const int value = carry.values[i];
        carry.largest = std::max(carry.largest, value);
        auto *const end = carry.numbers.begin() + carry.numberCount;
        if (isNumber(game, value) && std::find(carry.numbers.begin(), end, value) == end) {
            carry.numbers[carry.numberCount++] = value;
        }
    }
    carry.taken = 6 - choice.keep;
    carry.poolSize = game.highestNumber - carry.numberCount;
    return carry;
}

// How many pool numbers lie below the largest carried value.
int poolBelowLargest(const Game &game, const Carry &carry)
{
    if (carry.largest > game.highestNumber) {
        return carry.poolSize;
    }
    return carry.largest == 0 ? 0 : carry.largest - 1 - (carry.numberCount - 1);
}

// Adds one way of carrying, of chance w, to the shares; what every number of
// the game gains alike while in the pool goes to everyPool, added once at the end.
void addShares(const Game &game, const Carry &carry, Shares &shares, double &everyPool)
{
    const double w = carry.chance;
    const double sets = binomialChance(carry.poolSize, carry.taken);
    for (int i = 0; i < carry.size; ++i) {
        shares[static_cast<std::size_t>(carry.values[i])] += w;
    }
    // The largest carried value is dropped when no pool number lies above it.
    shares[static_cast<std::size_t>(carry.largest)] -=
        w * binomialChance(poolBelowLargest(game, carry), carry.taken) / sets;
    const double inPool = w * carry.taken / carry.poolSize;
    everyPool += inPool;
    for (int i = 0; i < carry.numberCount; ++i) {
        shares[static_cast<std::size_t>(carry.numbers[i])] -= inPool;
    }
    // A pool number above every carried one is dropped when it is the
    // largest of those taken.
    const double dropped = w / sets;
    for (int n = carry.largest + 1; n <= game.highestNumber; ++n) {
        shares[static_cast<std::size_t>(n)] -=
            dropped * binomialChance(n - 1 - carry.numberCount, carry.taken - 1);
    }
}

void addEveryPool(const Game &game, Shares &shares, double everyPool)
{
    for (int n = 1; n <= game.highestNumber; ++n) {
        shares[static_cast<std::size_t>(n)] += everyPool;
    }
}

// Adds one way of carrying, of chance w, to the joint chances of hits and
// bonus against the target.
void addOutcomes(const Carry &carry, const TargetDraw &target, HitsAndBonus &joint)
{
    int mainValues = 0;
    int bonusValues = 0;
    for (int i = 0; i < carry.size; ++i) {
        const NumberKind kind = target.kind(carry.values[i]);
        mainValues += kind == NumberKind::Main ? 1 : 0;
        bonusValues += kind == NumberKind::Bonus ? 1 : 0;
    }
    std::array<int, 3> removed{}; // carried numbers of each kind
    for (int i = 0; i < carry.numberCount; ++i) {
        ++removed[static_cast<std::size_t>(target.kind(carry.numbers[i]))];
    }
    const int removedOther = removed[static_cast<std::size_t>(NumberKind::Other)];
    const int removedMain = removed[static_cast<std::size_t>(NumberKind::Main)];
    const int removedBonus = removed[static_cast<std::size_t>(NumberKind::Bonus)];
    const double w = carry.chance / binomialChance(carry.poolSize, carry.taken);
    const NumberKind largestKind = target.kind(carry.largest);
    const int m = carry.taken;
    const int shown = target.game().mainNumbers;

    // Every pool number below the largest carried value: that one is dropped.
    if (carry.largest >= 1) {
        const bool largestIsNumber = isNumber(target.game(), carry.largest);
        const auto below = [&](NumberKind kind, int removedOfKind) {
            if (!largestIsNumber) {
                return target.count(kind) - removedOfKind;
            }
            return target.countBelow(kind, carry.largest) -
                   (removedOfKind - (largestKind == kind ? 1 : 0));
        };
        const int mains = below(NumberKind::Main, removedMain);
        const int bonus = below(NumberKind::Bonus, removedBonus);
        const int others = below(NumberKind::Other, removedOther);
        const int carriedHits = mainValues - (largestKind == NumberKind::Main ? 1 : 0);
        const bool carriedBonus = bonusValues - (largestKind == NumberKind::Bonus ? 1 : 0) > 0;
        for (int h = 0; h <= m; ++h) {
            for (int b = 0; b <= 1 && h + b <= m; ++b) {
                const double ways = binomialChance(mains, h) * binomialChance(bonus, b) *
                                    binomialChance(others, m - h - b);
                joint[static_cast<std::size_t>(std::min(shown, carriedHits + h))]
                     [carriedBonus || b > 0 ? 1 : 0] += w * ways;
            }
        }
    }
    // The largest pool number above every carried value: it is dropped.
    if (carry.largest < target.game().highestNumber) {
        const TargetDraw::Tail &tail = target.tail(removedMain, removedBonus, removedOther, m);
        const auto &ways = tail[static_cast<std::size_t>(carry.largest)];
        const bool carriedBonus = bonusValues > 0;
        for (int h = 0; h < m; ++h) {
            for (int b = 0; b <= 1 && h + b < m; ++b) {
                joint[static_cast<std::size_t>(std::min(shown, mainValues + h))]
                     [carriedBonus || b > 0 ? 1 : 0] += w * ways[h][b];
            }
        }
    }
}

} // namespace

PreparedReference::PreparedReference(const Game &game, const ReferenceRecord &reference)
    : m_record(reference)
{
    double everyPool = 0.0;
    for (std::size_t i = 0; i < m_carries.size(); ++i) {
        m_carries[i] = carryOf(game, reference, kCarryChoices[i]);
        addShares(game, m_carries[i], m_shares, everyPool);
    }
    addEveryPool(game, m_shares, everyPool);
    m_fairVariance = fairHitVariance(game, m_shares);
}

TargetChances PreparedReference::chancesAgainst(const TargetDraw &target) const
{
    HitsAndBonus joint{};
    for (const Carry &carry : m_carries) {
        addOutcomes(carry, target, joint);
    }
    TargetChances chances;
    for (std::size_t h = 0; h < chances.hits.size(); ++h) {
        chances.hits[h] = joint[h][0] + joint[h][1];
    }
    chances.tiers = tiersOf(target.game(), joint);
    chances.deviation = deviationOf(m_shares, target);
    chances.fairVariance = m_fairVariance;
    return chances;
}

Shares cycleShares(const Game &game, const ReferenceRecord &reference)
{
    return PreparedReference(game, reference).shares();
}

TargetChances cycleChances(const ReferenceRecord &reference, const TargetDraw &target)
{
    return PreparedReference(target.game(), reference).chancesAgainst(target);
}

} // namespace loto6
