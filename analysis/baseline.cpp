#include "analysis/baseline.h"

#include "history/drawhistory.h"
#include "history/games.h"

namespace loto6 {

namespace {

constexpr int kMains = kMainNumbers;
constexpr int kOthers = kHighestNumber - kMains; // 37, the bonus among them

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

// Counted from the tier's rule: its main hits, then the rest of the ticket
// among the bonus and the numbers never drawn.
long long ticketsInTier(Tier tier)
{
    if (tier == Tier::None) {
        long long winning = 0;
        for (const Tier prize : kPrizeTiers) {
            winning += ticketsInTier(prize);
        }
        return ticketCount() - winning;
    }
    const PrizeTierRule &rule = tierRule(tier);
    const long long hits = binomial(kMains, rule.mainHits);
    const int rest = kNumbersPerTicket - rule.mainHits;
    const int bonus = loto6Game().bonusNumbers;
    switch (rule.bonus) {
    case BonusRule::Needed:
        return hits * bonus * binomial(kOthers - bonus, rest - 1);
    case BonusRule::Excluded:
        return hits * binomial(kOthers - bonus, rest);
    case BonusRule::Any:
        break;
    }
    return hits * binomial(kOthers, rest);
}

double tierChance(Tier tier)
{
    return static_cast<double>(ticketsInTier(tier)) / static_cast<double>(ticketCount());
}

} // namespace loto6
