// How many processors this process may run on: the size of the worker pools.
#pragma once

namespace loto6 {

// The processors the calling thread may use (its CPU set, as `taskset`
// narrows it), at least 1. Where the set cannot be read, the machine's count.
int usableCpuCount();

} // namespace loto6
