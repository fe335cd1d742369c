// The pool shuffle behind the random pick and the cycle method.
#pragma once

#include "history/game.h"
#include "predict/randomsource.h"

#include <algorithm>
#include <array>

namespace loto6 {

inline constexpr int kSwapRounds = 20951;

// Draws `rounds` pairs of values from the random source, the first of each
// pair before the second, and hands each pair to exchange(first, second).
// The values are drawn in chunks, never beyond the last pair.
template<typename Exchange> void forEachPair(RandomSource &random, int rounds, Exchange exchange)
{
    constexpr std::size_t kChunkPairs = 512;
    std::array<double, 2 * kChunkPairs> values; // filled before use
    for (int done = 0; done < rounds; done += static_cast<int>(kChunkPairs)) {
        const auto pairs = std::min(kChunkPairs, static_cast<std::size_t>(rounds - done));
        random.fill(std::span<double>(values.data(), 2 * pairs));
        for (std::size_t i = 0; i < pairs; ++i) {
            exchange(values[2 * i], values[2 * i + 1]);
        }
    }
}

using Pool = std::array<int, kHighestNumber>;

// Fills the pool with 1 to 43 and exchanges two random entries kSwapRounds
// times, each exchange drawing its first position, then its second.
void shufflePool(Pool &pool, RandomSource &random);

// A fresh shuffle whose first six entries are then sorted ascending:
// the random pick is pool[0] to pool[5].
void ransu(Pool &pool, RandomSource &random);

} // namespace loto6
