#include "analysis/baseline.h"

namespace loto6 {

namespace {

// The numbers a draw leaves out of its main numbers, its bonus numbers
// among them.
int othersOf(const Game &game)
{
    return game.highestNumber - game.mainNumbers;
}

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

long long ticketCount(const Game &game)
{
    return binomial(game.highestNumber, game.ticketNumbers());
}

long long ticketsWithHits(const Game &game, int h)
{
    return binomial(game.mainNumbers, h) * binomial(othersOf(game), game.ticketNumbers() - h);
}

double hitChance(const Game &game, int h)
{
    return static_cast<double>(ticketsWithHits(game, h)) / static_cast<double>(ticketCount(game));
}

double meanHits(const Game &game)
{
    return static_cast<double>(game.ticketNumbers() * game.mainNumbers) / game.highestNumber;
}

double hitVariance(const Game &game)
{
    const double n = game.highestNumber;
    const int k = game.ticketNumbers();
    return k * (game.mainNumbers / n) * (othersOf(game) / n) * ((n - k) / (n - 1));
}

// Counted from the tier's rule: its main hits, then the rest of the ticket
// among the bonus numbers and the numbers never drawn. Needed asks for at
// least one bonus number among the rest.
long long ticketsInTier(const Game &game, Tier tier)
{
    if (tier == Tier::None) {
        long long winning = 0;
        for (const Tier prize : prizeTiers(game)) {
            winning += ticketsInTier(game, prize);
        }
        return ticketCount(game) - winning;
    }
    const PrizeTierRule &rule = tierRule(game, tier);
    const long long hits = binomial(game.mainNumbers, rule.mainHits);
    const int rest = game.ticketNumbers() - rule.mainHits;
    const int bonus = game.bonusNumbers;
    const int others = othersOf(game);
    switch (rule.bonus) {
    case BonusRule::Needed:
        return hits * (binomial(others, rest) - binomial(others - bonus, rest));
    case BonusRule::Excluded:
        return hits * binomial(others - bonus, rest);
    case BonusRule::Any:
        break;
    }
    return hits * binomial(others, rest);
}

double tierChance(const Game &game, Tier tier)
{
    return static_cast<double>(ticketsInTier(game, tier)) / static_cast<double>(ticketCount(game));
}

} // namespace loto6
