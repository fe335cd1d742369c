// The back-test in yen: what a method's proposals are worth at the amounts
// published for each target draw (history/drawdetails.h). Exact, the
// expected prize per ticket of a row is the mean over its targets of
// Σ chance of tier k · amount of tier k in that draw, over the method's own
// random choices; sampled, the chances are 0 and 1 and the same sum is the
// prize the sampled tickets actually won. A tier that nobody won in a draw
// had no amount published and counts as 0, so the figures leave out what
// such a win would have paid. Targets without details are left out; a
// history without any gives no figures at all.
#pragma once

#include "analysis/backtest.h"
#include "history/drawdetails.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace loto6 {

PrizeTable prizeTableOf(const Game &game, const DetailsByDraw &details);

struct PrizeFigures
{
    int targets = 0;                 // the targets with details
    double prizeSum = 0.0;           // Σ expected prize per ticket over them, yen
    std::int64_t ticketPriceYen = 0; // the game's

    bool known() const { return targets > 0; }
    double meanPrize() const;  // yen per ticket
    double returnRate() const; // meanPrize / the price of a ticket
};

// The row's figures over its own targets.
PrizeFigures rowPrizes(const Game &game, const RowResult &row, const PrizeTable &prizes);

// What a ticket picked at random gets over the same targets as the row.
PrizeFigures chancePrizes(const Game &game, const RowResult &row, const PrizeTable &prizes);

struct BalancePoint
{
    int drawNumber = 0;
    double balance = 0.0; // Σ (prize − price of a ticket) up to and with this draw
};

// The balance of one ticket a draw over the row's targets with details, in
// draw order: the row's, or (chance) a pick at random's.
std::vector<BalancePoint> balanceOver(const Game &game, const RowResult &row,
                                      const PrizeTable &prizes, bool chance);

} // namespace loto6
