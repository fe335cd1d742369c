#include "analysis/backtestverdict.h"

#include "analysis/backtest.h"

namespace loto6 {

Verdict verdictOf(double z, double adjustedP)
{
    if (!(adjustedP < 0.05)) {
        return Verdict::Indistinguishable;
    }
    return z > 0 ? Verdict::Better : Verdict::Worse;
}

Verdict verdictOf(const RowResult &row)
{
    return row.targets > 0 ? verdictOf(row.z(), row.adjustedP) : Verdict::NoTargets;
}

} // namespace loto6
