// Colexicographic ranks of k-subsets of 0..n-1 given as bit masks (n up to
// 24): the rank of {p0 < p1 < ...} is C(p0,1) + C(p1,2) + ..., a dense index
// from 0 to C(n,k)-1 for arrays indexed by subset.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace loto6 {

class SubsetRank
{
public:
    SubsetRank()
    {
        for (int n = 0; n < kMaxN; ++n) {
            m_choose[n][0] = 1;
            for (int k = 1; k < kMaxK; ++k) {
                m_choose[n][k] = n == 0 ? 0 : m_choose[n - 1][k - 1] + m_choose[n - 1][k];
            }
        }
    }

    std::int32_t choose(int n, int k) const { return m_choose[n][k]; }

    std::int32_t rank(std::uint32_t mask) const
    {
        std::int32_t rank = 0;
        for (int i = 1; mask != 0; ++i) {
            rank += m_choose[std::countr_zero(mask)][i];
            mask &= mask - 1;
        }
        return rank;
    }

    // The k-subset of the given rank (the inverse of rank).
    std::uint32_t unrank(std::int32_t rank, int k) const
    {
        std::uint32_t mask = 0;
        for (int i = k; i > 0; --i) {
            int p = i - 1;
            while (m_choose[p + 1][i] <= rank) {
                ++p;
            }
            rank -= m_choose[p][i];
            mask |= 1U << p;
        }
        return mask;
    }

private:
    static constexpr int kMaxN = 26;
    static constexpr int kMaxK = 8;
    std::array<std::array<std::int32_t, kMaxK>, kMaxN> m_choose{};
};

// The next larger mask with the same number of bits (Gosper's hack).
inline std::uint32_t nextSameBits(std::uint32_t mask)
{
    const std::uint32_t low = mask & (~mask + 1);
    const std::uint32_t ripple = mask + low;
    return ripple | (((mask ^ ripple) >> 2) / low);
}

// Spreads the low bits of `pattern` over the set bits of `positions`, lowest first.
inline std::uint32_t spreadBits(std::uint32_t pattern, std::uint32_t positions)
{
    std::uint32_t out = 0;
    while (pattern != 0 && positions != 0) {
        const std::uint32_t lowest = positions & (~positions + 1);
        if ((pattern & 1U) != 0) {
            out |= lowest;
        }
        pattern >>= 1;
        positions &= positions - 1;
    }
    return out;
}

} // namespace loto6
