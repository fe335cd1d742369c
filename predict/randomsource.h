// The one random sequence that every method of the program draws from.
#pragma once

#include <cstdint>
#include <random>

namespace loto6 {

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // The next value r of the sequence, uniformly distributed, 0 <= r < 1.
    virtual double next() = 0;
};

class ClockSeededRandom final : public RandomSource
{
public:
    explicit ClockSeededRandom(std::uint64_t seed) : m_engine(seed) {}
    static std::uint64_t clockSeed();

    double next() override;

private:
    std::mt19937_64 m_engine;
};

// Index formulas; each maps a value 0 <= r < 1 onto its range.
int poolPosition(double r);     // 1 to 43
int carriedPosition(double r);  // 1 to 6
int extraCarriedCount(double r); // 1 to 3

} // namespace loto6
