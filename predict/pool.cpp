/*
 * Shuffles the numbers 1 to 43 by random exchanges and, for the random pick, sorts the first six
 * entries.
 */
#include "predict/pool.h"

#include "predict/randomsource.h"

#include <numeric>
#include <utility>

namespace loto6 {

void shufflePool(Pool &pool, RandomSource &random)
{
    std::iota(pool.begin(), pool.end(), 1);
    forEachPair(random, kSwapRounds, [&pool](double first, double second) {
        // Positions count from 1, hence the - 1; two equal positions change nothing but still use
        // up two values.
        std::swap(pool[poolPosition(first) - 1], pool[poolPosition(second) - 1]);
    });
}

void ransu(Pool &pool, RandomSource &random)
{
    shufflePool(pool, random);
    for (int i = 0; i <= 4; ++i) {
        for (int k = i + 1; k <= 5; ++k) {
            if (pool[i] > pool[k]) {
                std::swap(pool[i], pool[k]);
            }
        }
    }
}

} // namespace loto6
