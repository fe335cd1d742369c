// The pool shuffle behind the random pick and the cycle method.
#pragma once

#include <array>

namespace loto6 {

class RandomSource;

inline constexpr int kSwapRounds = 20951;

using Pool = std::array<int, 43>;

// Fills the pool with 1 to 43 and exchanges two random entries kSwapRounds
// times, each exchange drawing its first position, then its second.
void shufflePool(Pool &pool, RandomSource &random);

// A fresh shuffle whose first six entries are then sorted ascending:
// the random pick is pool[0] to pool[5].
void ransu(Pool &pool, RandomSource &random);

} // namespace loto6
