#include "analysis/cpucount.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <vector>

namespace {

// The processors the calling thread may use now.
std::vector<int> allowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set)) {
                cpus.push_back(cpu);
            }
        }
    }
    return cpus;
}

// Narrows the calling thread to some of its processors, as `taskset -c`
// does, and gives it back its whole set when it goes.
class NarrowedAffinity
{
public:
    explicit NarrowedAffinity(const std::vector<int> &cpus)
    {
        CPU_ZERO(&m_before);
        m_saved = sched_getaffinity(0, sizeof m_before, &m_before) == 0;
        cpu_set_t narrow;
        CPU_ZERO(&narrow);
        for (const int cpu : cpus) {
            CPU_SET(cpu, &narrow);
        }
        m_narrowed = sched_setaffinity(0, sizeof narrow, &narrow) == 0;
    }
    ~NarrowedAffinity()
    {
        if (m_saved) {
            sched_setaffinity(0, sizeof m_before, &m_before);
        }
    }
    NarrowedAffinity(const NarrowedAffinity &) = delete;
    NarrowedAffinity &operator=(const NarrowedAffinity &) = delete;

    bool narrowed() const { return m_narrowed; }

private:
    cpu_set_t m_before{};
    bool m_saved = false;
    bool m_narrowed = false;
};

class UsableCpuCount : public testing::TestWithParam<int>
{
};

TEST_P(UsableCpuCount, FollowsTheCpuSet)
{
    const int wanted = GetParam();
    const std::vector<int> cpus = allowedCpus();
    if (static_cast<int>(cpus.size()) < wanted) {
        GTEST_SKIP() << "only " << cpus.size() << " processors to narrow to";
    }
    // The last ones, so that the narrowed set is not simply the first CPUs.
    const std::vector<int> kept(cpus.end() - wanted, cpus.end());
    {
        const NarrowedAffinity narrowed(kept);
        ASSERT_TRUE(narrowed.narrowed());
        EXPECT_EQ(loto6::usableCpuCount(), wanted);
    }
    EXPECT_EQ(loto6::usableCpuCount(), static_cast<int>(cpus.size()));
}

INSTANTIATE_TEST_SUITE_P(Narrowed, UsableCpuCount, testing::Values(1, 2, 3));

} // namespace
