#include "analysis/chisquare.h"

#include <cmath>
#include <limits>

namespace loto6 {

namespace {

constexpr int kMaxTerms = 500;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kTiny = std::numeric_limits<double>::min() / kEpsilon;

// x^a e^(−x) / Γ(a), the factor both expansions share.
double prefactor(double a, double x)
{
    return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// P(a, x) = prefactor · Σ x^n / (a (a+1) ... (a+n)).
double lowerBySeries(double a, double x)
{
    double denominator = a;
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < kMaxTerms; ++n) {
        denominator += 1.0;
        term *= x / denominator;
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kEpsilon) {
            break;
        }
    }
    return sum * prefactor(a, x);
}

// Q(a, x) = prefactor · 1 / (x + 1 − a − 1·(1 − a) / (x + 3 − a − 2·(2 − a) / (x + 5 − a − ...))),
// evaluated by the modified Lentz method.
double upperByContinuedFraction(double a, double x)
{
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double fraction = d;
    for (int i = 1; i < kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < kTiny) {
            d = kTiny;
        }
        c = b + an / c;
        if (std::fabs(c) < kTiny) {
            c = kTiny;
        }
        d = 1.0 / d;
        const double step = d * c;
        fraction *= step;
        if (std::fabs(step - 1.0) < kEpsilon) {
            break;
        }
    }
    return fraction * prefactor(a, x);
}

} // namespace

double regularizedGammaQ(double a, double x)
{
    if (x <= 0.0) {
        return 1.0;
    }
    if (x < a + 1.0) {
        return 1.0 - lowerBySeries(a, x);
    }
    return upperByContinuedFraction(a, x);
}

double chiSquarePValue(double statistic, int degreesOfFreedom)
{
    return regularizedGammaQ(degreesOfFreedom / 2.0, statistic / 2.0);
}

} // namespace loto6
