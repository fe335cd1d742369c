#include "analysis/backtestprizes.h"

#include "analysis/baseline.h"
#include "analysis/payout.h"

namespace loto6 {

namespace {

const std::array<double, kTierCount> *prizesOf(const PrizeTable &prizes, int drawNumber)
{
    if (drawNumber < 1 || static_cast<std::size_t>(drawNumber) > prizes.size()) {
        return nullptr;
    }
    const auto &found = prizes[static_cast<std::size_t>(drawNumber) - 1];
    return found ? &*found : nullptr;
}

std::array<double, kTierCount> chanceTiers()
{
    std::array<double, kTierCount> tiers{};
    for (std::size_t k = 0; k < kTierCount; ++k) {
        tiers[k] = tierChance(static_cast<Tier>(k + 1));
    }
    return tiers;
}

double expectedPrize(const std::array<double, kTierCount> &tierChances,
                     const std::array<double, kTierCount> &amounts)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kTierCount; ++k) {
        sum += tierChances[k] * amounts[k];
    }
    return sum;
}

// Calls add(drawNumber, expected prize) for each of the row's targets with details.
template<typename Add>
void forEachPrizedTarget(const RowResult &row, const PrizeTable &prizes, bool chance, Add add)
{
    const std::array<double, kTierCount> random = chanceTiers();
    for (const TargetChances &target : row.perTarget) {
        if (const auto *amounts = prizesOf(prizes, target.drawNumber)) {
            add(target.drawNumber, expectedPrize(chance ? random : target.tiers, *amounts));
        }
    }
}

PrizeFigures figures(const RowResult &row, const PrizeTable &prizes, bool chance)
{
    PrizeFigures result;
    forEachPrizedTarget(row, prizes, chance, [&result](int, double prize) {
        ++result.targets;
        result.prizeSum += prize;
    });
    return result;
}

} // namespace

PrizeTable prizeTableOf(const DetailsByDraw &details)
{
    PrizeTable table(details.size());
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (!details[i]) {
            continue;
        }
        std::array<double, kTierCount> amounts{};
        for (std::size_t k = 0; k < kTierCount; ++k) {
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
    return meanPrize() / kTicketPriceYen;
}

PrizeFigures rowPrizes(const RowResult &row, const PrizeTable &prizes)
{
    return figures(row, prizes, false);
}

PrizeFigures chancePrizes(const RowResult &row, const PrizeTable &prizes)
{
    return figures(row, prizes, true);
}

std::vector<BalancePoint> balanceOver(const RowResult &row, const PrizeTable &prizes, bool chance)
{
    std::vector<BalancePoint> points;
    double balance = 0.0;
    forEachPrizedTarget(row, prizes, chance, [&](int drawNumber, double prize) {
        balance += prize - kTicketPriceYen;
        points.push_back({drawNumber, balance});
    });
    return points;
}

} // namespace loto6
