#include "analysis/prize.h"

#include "history/draw.h"

#include <algorithm>

namespace loto6 {

std::vector<Tier> prizeTiers(const Game &game)
{
    std::vector<Tier> tiers;
    for (std::size_t i = 0; i < game.tiers().size(); ++i) {
        tiers.push_back(tierAt(i));
    }
    return tiers;
}

const PrizeTierRule &tierRule(const Game &game, Tier tier)
{
    return game.tiers()[tierIndex(tier)];
}

bool meetsRule(const PrizeTierRule &rule, int hits, bool bonusOnTicket)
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

Tier tierFor(const Game &game, int hits, bool bonusOnTicket)
{
    const std::span<const PrizeTierRule> tiers = game.tiers();
    for (std::size_t t = 0; t < tiers.size(); ++t) {
        if (meetsRule(tiers[t], hits, bonusOnTicket)) {
            return tierAt(t);
        }
    }
    return Tier::None;
}

int countHits(const Ticket &numbers, const Draw &draw)
{
    return static_cast<int>(
        std::count_if(numbers.begin(), numbers.end(), [&draw](int n) { return draw.contains(n); }));
}

bool holdsBonus(const Ticket &numbers, const Draw &draw)
{
    return std::any_of(numbers.begin(), numbers.end(),
                       [&draw](int n) { return draw.bonus.contains(n) && !draw.contains(n); });
}

Tier tierOf(const Game &game, const Ticket &numbers, const Draw &draw)
{
    return tierFor(game, countHits(numbers, draw), holdsBonus(numbers, draw));
}

} // namespace loto6
