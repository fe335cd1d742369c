// From z to a verdict that luck cannot easily produce: the two-sided p of a
// z, and Holm's step-down adjustment of the p-values of all rows tested
// together, which keeps the chance of any false verdict among them at most
// the level.
#pragma once

#include <vector>

namespace loto6 {

// The chance that a standard normal variable lies at least |z| from 0.
double twoSidedP(double z);

// Holm's adjusted p-values, in the order given: sorted ascending, the i-th
// smallest of m becomes the largest of (m - j + 1) p_(j) for j up to i, at
// most 1.
std::vector<double> holmAdjusted(const std::vector<double> &pValues);

} // namespace loto6
