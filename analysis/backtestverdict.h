// What a back-test row says about its method against chance: better, worse
// or not to be told apart, by Holm's adjusted p and the sign of z.
#pragma once

namespace loto6 {

struct RowResult;

enum class Verdict
{
    NoTargets, // the method proposed for no target
    Better,
    Worse,
    Indistinguishable
};

// Better when Holm's adjusted p is below 0.05 and z > 0, Worse when it is
// below and z <= 0, else Indistinguishable.
Verdict verdictOf(double z, double adjustedP);

// The row's verdict, NoTargets without targets.
Verdict verdictOf(const RowResult &row);

} // namespace loto6
