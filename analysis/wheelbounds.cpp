#include "analysis/wheelbounds.h"

#include <array>

namespace loto6 {

namespace {

// The tables' cells are all of six-number tickets: for tickets of another
// size no size is known here.
constexpr int kTableTicketSize = 6;

struct KnownSize
{
    int v;
    int t;
    int m;
    int size;
};

constexpr std::array kKnownSizes{
    KnownSize{10, 4, 4, 20},  KnownSize{12, 3, 3, 15}, KnownSize{12, 4, 4, 41},
    KnownSize{12, 5, 5, 132}, KnownSize{13, 4, 4, 66}, KnownSize{13, 5, 5, 245},
    KnownSize{14, 3, 3, 25},  KnownSize{15, 3, 3, 31}, KnownSize{16, 3, 3, 38},
    KnownSize{9, 4, 5, 3},    KnownSize{10, 4, 6, 3},  KnownSize{12, 4, 6, 6},
    KnownSize{14, 3, 6, 4},
};

} // namespace

int bestKnownWheelSize(const WheelCell &cell)
{
    if (cell.k != kTableTicketSize) {
        return 0;
    }
    for (const KnownSize &known : kKnownSizes) {
        if (known.v == cell.v && known.t == cell.t && known.m == cell.m) {
            return known.size;
        }
    }
    return 0;
}

long long schonheimBound(const WheelCell &cell)
{
    if (cell.m != cell.t) {
        return 1;
    }
    long long bound = 1;
    for (int i = cell.t - 1; i >= 0; --i) {
        const long long numerator = static_cast<long long>(cell.v - i) * bound;
        const long long denominator = cell.k - i;
        bound = (numerator + denominator - 1) / denominator;
    }
    return bound;
}

} // namespace loto6
