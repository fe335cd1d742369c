// What chance alone gives: six different numbers chosen without knowledge of
// the draw hit its six main numbers k times with the hypergeometric
// probability C(6,k) C(37,6-k) / C(43,6).
#pragma once

#include "analysis/prize.h"

#include <array>

namespace loto6 {

// C(n, k) as an exact integer; 0 when k is outside 0 to n.
long long binomial(int n, int k);

// Every ticket of six out of 43: 6,096,454.
long long ticketCount();

// How many of all tickets hit exactly k of the six main numbers.
long long ticketsWithHits(int k);

// P(k hits), k from 0 to 6.
double hitChance(int k);

// 36/43 and 6 (6/43) (37/43) (37/42): the mean and variance of the hits.
double meanHits();
double hitVariance();

// How many of all tickets win that tier (1, 6, 216, 9990, 155400), and the
// chance of it; None counts every ticket without a prize.
long long ticketsInTier(Tier tier);
double tierChance(Tier tier);

// The tiers from 1等 to 5等, in that order.
inline constexpr std::array<Tier, kTierCount> kPrizeTiers{Tier::First, Tier::Second, Tier::Third,
                                                          Tier::Fourth, Tier::Fifth};

} // namespace loto6
