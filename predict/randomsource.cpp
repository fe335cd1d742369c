#include "predict/randomsource.h"

#include <chrono>

namespace loto6 {

void RandomSource::fill(std::span<double> values)
{
    for (double &value : values) {
        value = next();
    }
}

std::uint64_t ClockSeededRandom::clockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

double ClockSeededRandom::next()
{
    // 53 random bits scaled by 2^-53: exactly representable and always below 1,
    // which std::generate_canonical does not promise on every library.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

void ClockSeededRandom::fill(std::span<double> values)
{
    for (double &value : values) {
        value = static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    }
}

} // namespace loto6
