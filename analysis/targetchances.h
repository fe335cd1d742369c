// What a method's proposal does against one target draw, as chances over
// the method's own random choices: the chance of each number of hits and of
// each prize tier, and the two figures the row's z is built from. A method
// that draws no random numbers, or one sampled run of a method, gives
// chances of 0 and 1.
#pragma once

#include "analysis/prize.h"

#include <array>

namespace loto6 {

class TargetDraw;

// Indexed by field value 0 to 99: how many times, on average over the
// method's random choices, the value is among the six numbers shown. For a
// proposal of six different numbers this is the chance that it contains
// the number.
using Shares = std::array<double, 100>;

struct TargetChances
{
    int drawNumber = 0;            // the target's draw number, 2 and up
    std::array<double, 7> hits{};  // chance of 0 to 6 hits
    std::array<double, 5> tiers{}; // chance of 1等 to 5等
    double deviation = 0.0;        // expected hits less 36/43
    double fairVariance = 0.0;     // variance of the hits, were the draw fair

    double expectedHits() const;
};

// Chances of 0 to 6 hits with the bonus among the six shown or not:
// joint[hits][bonus shown].
using HitsAndBonus = std::array<std::array<double, 2>, 7>;

// The tiers that a joint distribution of hits and bonus gives: 1等 six hits,
// 2等 five and the bonus, 3等 five without it, 4等 four, 5等 three.
std::array<double, 5> tiersOf(const HitsAndBonus &joint);

// The variance of the hits of a proposal with these shares against a fair
// draw, in which each number 1 to 43 is a main number with chance 6/43 and
// each two of them together with chance 30/(43·42).
double fairHitVariance(const Shares &shares);

// The expected hits against the target less 36/43, summed number by number as
// Σ (share − 6/43) over the target's main numbers, so that the shares of a
// pick at random (6/43 each) give exactly 0.
double deviationOf(const Shares &shares, const TargetDraw &target);

// The shares of one proposal of six numbers: how often each value is in it.
Shares sharesOf(const Ticket &ticket);

// One proposal of six numbers: chances of 0 and 1.
TargetChances chancesOf(const Ticket &ticket, const TargetDraw &target);

// Six different numbers of 1 to 43 chosen at random: the hypergeometric
// chances against the target.
TargetChances randomPickChances(const TargetDraw &target);

} // namespace loto6
