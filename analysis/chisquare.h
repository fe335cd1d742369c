// The chi-square distribution's upper tail, worked out from the regularized
// incomplete gamma function, so that no statistics library is needed.
#pragma once

namespace loto6 {

// Q(a, x) = Γ(a, x) / Γ(a), for a > 0 and x >= 0: by its power series where
// x < a + 1 (as 1 − P(a, x)) and by its continued fraction beyond, where each
// converges fast. Q is 1 for x <= 0.
double regularizedGammaQ(double a, double x);

// The probability that a chi-square variable with these degrees of freedom is
// at least the statistic: Q(df / 2, statistic / 2).
double chiSquarePValue(double statistic, int degreesOfFreedom);

} // namespace loto6
