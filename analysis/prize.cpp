#include "analysis/prize.h"

#include "history/draw.h"
#include "history/games.h"

#include <algorithm>

namespace loto6 {

namespace {

bool meets(const PrizeTierRule &rule, int hits, bool bonusOnTicket)
{
    if (hits != rule.mainHits) {
        return false;
    }
    switch (rule.bonus) {
    case BonusRule::Needed:
        return bonusOnTicket;
    case BonusRule::Excluded:
        return !bonusOnTicket;
    case BonusRule::Any:
        break;
    }
    return true;
}

} // namespace

const PrizeTierRule &tierRule(Tier tier)
{
    return loto6Game().tiers()[static_cast<std::size_t>(tier) - 1];
}

int countHits(const Ticket &numbers, const Draw &draw)
{
    return static_cast<int>(
        std::count_if(numbers.begin(), numbers.end(), [&draw](int n) { return draw.contains(n); }));
}

Tier tierOf(const Ticket &numbers, const Draw &draw)
{
    const int hits = countHits(numbers, draw);
    const bool bonusOnTicket = std::any_of(numbers.begin(), numbers.end(), [&draw](int n) {
        return draw.bonus.contains(n) && !draw.contains(n);
    });
    for (std::size_t t = 0; t < loto6Game().tiers().size(); ++t) {
        if (meets(loto6Game().tiers()[t], hits, bonusOnTicket)) {
            return static_cast<Tier>(t + 1);
        }
    }
    return Tier::None;
}

std::string_view tierName(Tier tier)
{
    return tier == Tier::None ? "はずれ" : tierRule(tier).name;
}

} // namespace loto6
