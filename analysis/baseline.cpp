#include "analysis/baseline.h"

#include "history/drawhistory.h"

namespace loto6 {

namespace {

constexpr int kMains = 6;
constexpr int kOthers = kHighestNumber - kMains; // 37

} // namespace

long long binomial(int n, int k)
{
    if (k < 0 || k > n) {
        return 0;
    }
    long long value = 1;
    for (int i = 1; i <= k; ++i) {
        value = value * (n - k + i) / i; // exact: a product of i consecutive numbers
    }
    return value;
}

long long ticketCount()
{
    return binomial(kHighestNumber, kNumbersPerTicket);
}

long long ticketsWithHits(int k)
{
    return binomial(kMains, k) * binomial(kOthers, kNumbersPerTicket - k);
}

double hitChance(int k)
{
    return static_cast<double>(ticketsWithHits(k)) / static_cast<double>(ticketCount());
}

double meanHits()
{
    return static_cast<double>(kNumbersPerTicket * kMains) / kHighestNumber;
}

double hitVariance()
{
    const double n = kHighestNumber;
    return kNumbersPerTicket * (kMains / n) * (kOthers / n) * ((n - kNumbersPerTicket) / (n - 1));
}

long long ticketsInTier(Tier tier)
{
    switch (tier) {
    case Tier::First:
        return ticketsWithHits(6);
    case Tier::Second: // five mains and the bonus
        return binomial(kMains, 5);
    case Tier::Third: // five mains and one of the 36 others
        return binomial(kMains, 5) * (kOthers - 1);
    case Tier::Fourth:
        return ticketsWithHits(4);
    case Tier::Fifth:
        return ticketsWithHits(3);
    case Tier::None:
        break;
    }
    return ticketsWithHits(0) + ticketsWithHits(1) + ticketsWithHits(2);
}

double tierChance(Tier tier)
{
    return static_cast<double>(ticketsInTier(tier)) / static_cast<double>(ticketCount());
}

} // namespace loto6
