#include "predict/randomsource.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace loto6 {

namespace {

// floor(r * span + offset), kept inside [offset, span + offset - 1] should a
// scripted value come close enough to 1 for the product to round up.
int scaled(double r, int span, int offset)
{
    const int value = static_cast<int>(std::floor(r * span + offset));
    return std::clamp(value, offset, span + offset - 1);
}

} // namespace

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

int poolPosition(double r) { return scaled(r, 43, 1); }

int carriedPosition(double r) { return scaled(r, 6, 0) + 1; }

int extraCarriedCount(double r) { return scaled(r, 3, 0) + 1; }

} // namespace loto6
