#include "analysis/significance.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace loto6 {

double twoSidedP(double z)
{
    return std::erfc(std::fabs(z) / std::sqrt(2.0));
}

std::vector<double> holmAdjusted(const std::vector<double> &pValues)
{
    const std::size_t m = pValues.size();
    std::vector<std::size_t> order(m);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&pValues](std::size_t a, std::size_t b) { return pValues[a] < pValues[b]; });
    std::vector<double> adjusted(m);
    double highest = 0.0;
    for (std::size_t rank = 0; rank < m; ++rank) {
        const double scaled = static_cast<double>(m - rank) * pValues[order[rank]];
        highest = std::max(highest, std::min(1.0, scaled));
        adjusted[order[rank]] = highest;
    }
    return adjusted;
}

} // namespace loto6
