#include "analysis/cpucount.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace loto6 {

namespace {

int machineCpuCount()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace

#if defined(__linux__)

int usableCpuCount()
{
    // The machine may have more processors than a fixed cpu_set_t holds: grow
    // the set until the kernel accepts its size.
    for (int size = CPU_SETSIZE; size <= (1 << 20); size *= 2) {
        cpu_set_t *set = CPU_ALLOC(size);
        if (set == nullptr) {
            break;
        }
        const std::size_t bytes = CPU_ALLOC_SIZE(size);
        const int read = sched_getaffinity(0, bytes, set);
        const int count = read == 0 ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (count > 0) {
            return count;
        }
        if (read == 0 || errno != EINVAL) {
            break;
        }
    }
    return machineCpuCount();
}

#else

int usableCpuCount()
{
    return machineCpuCount();
}

#endif

} // namespace loto6
