#include "analysis/targetchances.h"

#include "analysis/targetdraw.h"

#include <algorithm>

namespace loto6 {

namespace {

constexpr int kNumbers = kHighestNumber;
constexpr double kOneNumber = 6.0 / kNumbers;                  // P(n drawn)
constexpr double kTwoNumbers = 30.0 / (kNumbers * 42.0);       // P(n and m drawn)
constexpr double kOneVariance = kOneNumber * (1 - kOneNumber); // Var of one indicator
constexpr double kCovariance = kTwoNumbers - kOneNumber * kOneNumber;

} // namespace

double TargetChances::expectedHits() const
{
    double sum = 0.0;
    for (std::size_t k = 0; k < hits.size(); ++k) {
        sum += static_cast<double>(k) * hits[k];
    }
    return sum;
}

std::array<double, 5> tiersOf(const HitsAndBonus &joint)
{
    return {joint[6][0] + joint[6][1], joint[5][1], joint[5][0], joint[4][0] + joint[4][1],
            joint[3][0] + joint[3][1]};
}

double fairHitVariance(const Shares &shares)
{
    double sum = 0.0;
    double squares = 0.0;
    for (int n = 1; n <= kNumbers; ++n) {
        sum += shares[n];
        squares += shares[n] * shares[n];
    }
    return kOneVariance * squares + kCovariance * (sum * sum - squares);
}

double deviationOf(const Shares &shares, const TargetDraw &target)
{
    // Every value a hit counts for, once each; the draw's six main numbers
    // less those that are not numbers a proposal can hold twice.
    double deviation = 0.0;
    int mains = 0;
    for (int value = 0; value < static_cast<int>(shares.size()); ++value) {
        if (target.kind(value) == NumberKind::Main) {
            deviation += shares[value] - kOneNumber;
            ++mains;
        }
    }
    return deviation - (6 - mains) * kOneNumber;
}

Shares sharesOf(const Ticket &ticket)
{
    Shares shares{};
    for (const int n : ticket) {
        if (n >= 0 && n < static_cast<int>(shares.size())) {
            shares[n] += 1.0;
        }
    }
    return shares;
}

TargetChances chancesOf(const Ticket &ticket, const TargetDraw &target)
{
    TargetChances chances;
    chances.hits[countHits(ticket, target.draw())] = 1.0;
    const Tier tier = tierOf(ticket, target.draw());
    if (tier != Tier::None) {
        chances.tiers[static_cast<std::size_t>(tier) - 1] = 1.0;
    }
    const Shares shares = sharesOf(ticket);
    chances.deviation = deviationOf(shares, target);
    chances.fairVariance = fairHitVariance(shares);
    return chances;
}

TargetChances randomPickChances(const TargetDraw &target)
{
    const int mains = target.count(NumberKind::Main);
    const int bonus = target.count(NumberKind::Bonus);
    const int others = target.count(NumberKind::Other);
    const double tickets = binomialChance(kNumbers, 6);
    HitsAndBonus joint{};
    for (int h = 0; h <= 6; ++h) {
        for (int b = 0; b <= 1 && h + b <= 6; ++b) {
            joint[h][b] = binomialChance(mains, h) * binomialChance(bonus, b) *
                          binomialChance(others, 6 - h - b) / tickets;
        }
    }
    TargetChances chances;
    for (int h = 0; h <= 6; ++h) {
        chances.hits[h] = joint[h][0] + joint[h][1];
    }
    chances.tiers = tiersOf(joint);
    Shares shares{};
    std::fill(shares.begin() + 1, shares.begin() + kNumbers + 1, kOneNumber);
    chances.deviation = deviationOf(shares, target);
    chances.fairVariance = fairHitVariance(shares);
    return chances;
}

} // namespace loto6
