#include "analysis/seededrandom.h"

#include <algorithm>
#include <bit>
#include <cstring>

// Four lanes fit one 256-bit register where the processor has them; the
// right version is chosen when the program starts.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define LOTO6_WIDE_LANES __attribute__((target_clones("avx2", "default")))
#else
#define LOTO6_WIDE_LANES
#endif

namespace loto6 {

namespace {

std::uint64_t splitMix(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// 1 <= value < 2 from the high 32 bits as the top of the fraction, then
// less 1: exact, below 1, and without an integer conversion.
double unitValue(std::uint64_t bits)
{
    return std::bit_cast<double>(((bits >> 32) << 20) | 0x3ff0000000000000ULL) - 1.0;
}

// Steps the four generators kBlock / 8 times; each step gives two values
// of each lane, the first of all four lanes before the second.
LOTO6_WIDE_LANES void generateLanes(std::array<std::array<std::uint64_t, 4>, 4> &state,
                                    std::span<double> out)
{
    constexpr std::size_t kLanes = 4;
    auto s0 = state[0];
    auto s1 = state[1];
    auto s2 = state[2];
    auto s3 = state[3];
    for (std::size_t step = 0; step + 2 * kLanes <= out.size(); step += 2 * kLanes) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const std::uint64_t x = s1[lane] * 5;
            const std::uint64_t result = ((x << 7) | (x >> 57)) * 9;
            const std::uint64_t t = s1[lane] << 17;
            s2[lane] ^= s0[lane];
            s3[lane] ^= s1[lane];
            s1[lane] ^= s2[lane];
            s0[lane] ^= s3[lane];
            s2[lane] ^= t;
            s3[lane] = (s3[lane] << 45) | (s3[lane] >> 19);
            out[step + lane] = unitValue(result << 32);
            out[step + kLanes + lane] = unitValue(result);
        }
    }
    state = {s0, s1, s2, s3};
}

} // namespace

SeededRandom::SeededRandom(std::uint64_t seed, int row, int target)
{
    // Each part is mixed in on its own, so that neighbouring triples do not
    // start from related states.
    std::uint64_t mix = seed;
    mix = splitMix(mix) ^ static_cast<std::uint32_t>(row);
    mix = splitMix(mix) ^ static_cast<std::uint32_t>(target);
    for (Lanes &word : m_state) {
        for (std::uint64_t &lane : word) {
            lane = splitMix(mix);
        }
    }
}

double SeededRandom::next()
{
    if (m_used == kBlock) {
        refill();
    }
    return m_block[m_used++];
}

void SeededRandom::fill(std::span<double> values)
{
    while (!values.empty()) {
        if (m_used == kBlock && values.size() >= kBlock) {
            generate(values.first<kBlock>());
            values = values.subspan(kBlock);
            continue;
        }
        if (m_used == kBlock) {
            refill();
        }
        const std::size_t n = std::min(values.size(), kBlock - m_used);
        std::copy_n(m_block.begin() + static_cast<std::ptrdiff_t>(m_used), n, values.begin());
        m_used += n;
        values = values.subspan(n);
    }
}

void SeededRandom::refill()
{
    generate(m_block);
    m_used = 0;
}

void SeededRandom::generate(std::span<double, kBlock> out)
{
    generateLanes(m_state, out);
}

} // namespace loto6
