// What is known about the smallest wheels: the best known sizes of a few
// cells of six-number tickets, from the published tables of covering designs
// (m = t) and of lotto designs (m > t), which the search takes as its
// targets; and the Schönheim lower bound for m = t, below which no wheel
// exists, for tickets of any size.
#pragma once

#include "analysis/wheel.h"

namespace loto6 {

// The best known number of tickets, or 0 when it is not known here: the
// cell is not in the table, or its tickets are not of the table's size.
int bestKnownWheelSize(const WheelCell &cell);

// For m = t: ceil(v/k ceil((v-1)/(k-1) ... ceil((v-t+1)/(k-t+1))));
// for m > t, the bound for m = t is no bound, so 1.
long long schonheimBound(const WheelCell &cell);

} // namespace loto6
