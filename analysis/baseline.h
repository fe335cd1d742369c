// What chance alone gives: a ticket of k different numbers of 1 to N chosen
// without knowledge of the draw hits its k main numbers h times with the
// hypergeometric probability C(k, h) C(N − k, k − h) / C(N, k).
#pragma once

#include "analysis/prize.h"

namespace loto6 {

// C(n, k) as an exact integer; 0 when k is outside 0 to n.
long long binomial(int n, int k);

// Every ticket of the game: C(N, k).
long long ticketCount(const Game &game);

// How many of all tickets hit exactly h of the main numbers.
long long ticketsWithHits(const Game &game, int h);

// P(h hits), h from 0 to k.
double hitChance(const Game &game, int h);

// k·k/N and k (k/N) ((N − k)/N) ((N − k)/(N − 1)): the mean and variance of
// the hits.
double meanHits(const Game &game);
double hitVariance(const Game &game);

// How many of all tickets win that tier of the game, and the chance of it;
// None counts every ticket without a prize.
long long ticketsInTier(const Game &game, Tier tier);
double tierChance(const Game &game, Tier tier);

} // namespace loto6
