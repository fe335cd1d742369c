// Chart scales that tick at round numbers (0, 200, 400, ... or 0, 50, 100,
// ...) from 0 up to just past the tallest bar, rather than at wherever a
// fixed count of ticks happens to fall (989, 742, 494, ...).
#pragma once

class QValueAxis;

namespace chartscale {

// 1, 2 or 5 times a power of ten, so that 0 to highest takes two to five steps;
// 1 for a highest of 0 or less.
double roundStep(double highest);

// The axis from 0 to the first round tick at or above highest, with a tick at
// every round step and whole numbers as labels where the steps are whole.
void setRoundRange(QValueAxis *axis, double highest);

} // namespace chartscale
