#include "analysis/backtestprizes.h"

#include "analysis/baseline.h"

namespace loto6 {

namespace {

using TierAmounts = std::array<double, kMostTiers>;

const TierAmounts *prizesOf(const PrizeTable &prizes, int drawNumber)
{
    if (drawNumber < 1 || static_cast<std::size_t>(drawNumber) > prizes.size()) {
        return nullptr;
    }
    const auto &found = prizes[static_cast<std::size_t>(drawNumber) - 1];
    return found ? &*found : nullptr;
}

TierAmounts chanceTiers(const Game &game)
{
    TierAmounts tiers{};
    for (const Tier tier : prizeTiers(game)) {
        tiers[tierIndex(tier)] = tierChance(game, tier);
    }
    return tiers;
}

double expectedPrize(const Game &game, const std::array<double, kMostTiers> &tierChances,
                     const TierAmounts &amounts)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < game.tiers().size(); ++k) {
        sum += tierChances[k] * amounts[k];
    }
    return sum;
}

// Calls add(drawNumber, expected prize) for each of the row's targets with details.
template<typename Add>
void forEachPrizedTarget(const Game &game, const RowResult &row, const PrizeTable &prizes,
                         bool chance, Add add)
{
    const TierAmounts random = chanceTiers(game);
    for (const TargetChances &target : row.perTarget) {
        if (const auto *amounts = prizesOf(prizes, target.drawNumber)) {
            add(target.drawNumber, expectedPrize(game, chance ? random : target.tiers, *amounts));
        }
    }
}

PrizeFigures figures(const Game &game, const RowResult &row, const PrizeTable &prizes, bool chance)
{
    PrizeFigures result;
    result.ticketPriceYen = game.ticketPriceYen;
    forEachPrizedTarget(game, row, prizes, chance, [&result](int, double prize) {
        ++result.targets;
        result.prizeSum += prize;
    });
    return result;
}

} // namespace

PrizeTable prizeTableOf(const Game &game, const DetailsByDraw &details)
{
    PrizeTable table(details.size());
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (!details[i]) {
            continue;
        }
        TierAmounts amounts{};
        for (std::size_t k = 0; k < game.tiers().size(); ++k) {
            amounts[k] = static_cast<double>(details[i]->prizeOf(static_cast<int>(k)).value_or(0));
        }
        table[i] = amounts;
    }
    return table;
}

double PrizeFigures::meanPrize() const
{
    return targets > 0 ? prizeSum / targets : 0.0;
}

double PrizeFigures::returnRate() const
{
    return meanPrize() / static_cast<double>(ticketPriceYen);
}

PrizeFigures rowPrizes(const Game &game, const RowResult &row, const PrizeTable &prizes)
{
    return figures(game, row, prizes, false);
}

PrizeFigures chancePrizes(const Game &game, const RowResult &row, const PrizeTable &prizes)
{
    return figures(game, row, prizes, true);
}

std::vector<BalancePoint> balanceOver(const Game &game, const RowResult &row,
                                      const PrizeTable &prizes, bool chance)
{
    std::vector<BalancePoint> points;
    double balance = 0.0;
    const auto price = static_cast<double>(game.ticketPriceYen);
    forEachPrizedTarget(game, row, prizes, chance, [&](int drawNumber, double prize) {
        balance += prize - price;
        points.push_back({drawNumber, balance});
    });
    return points;
}

} // namespace loto6
