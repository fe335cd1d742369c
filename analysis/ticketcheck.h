// A ticket against the stored draws: against one draw (the numbers it
// matched, its prize tier and what that paid in that draw) or against every
// draw (how often it would have won each tier, what it would have won in yen
// and what the tickets would have cost), and both as the command line prints
// them. The amounts are those published for each draw (analysis/payout.h);
// wins whose amount is unknown are counted apart and left out of the sums.
#pragma once

#include "analysis/payout.h"
#include "analysis/prize.h"
#include "history/drawdetails.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace loto6 {

struct Draw;

struct DrawCheck
{
    Ticket numbers{};          // ascending
    std::vector<int> matched;  // the ticket's numbers among the draw's main numbers, ascending
    bool bonusMatched = false; // the ticket holds the draw's bonus number
    Tier tier = Tier::None;
    Payout payout;

    int hits() const { return static_cast<int>(matched.size()); }
};

struct AllDrawsCheck
{
    Ticket numbers{};
    std::array<int, kMostTiers> wins{}; // wins[i]: the game's tier i, best first
    Tier bestTier = Tier::None;
    std::vector<int> bestDraws; // draw numbers of the best tier, oldest first
    int drawsChecked = 0;
    std::int64_t won = 0;            // yen, over the wins whose amount is known
    int unknownPrizes = 0;           // wins whose amount is not known
    std::int64_t ticketPriceYen = 0; // the game's

    int winsOf(Tier tier) const;
    // One ticket for each draw checked.
    std::int64_t cost() const { return ticketPriceYen * drawsChecked; }
    std::int64_t balance() const { return won - cost(); }
};

// `details` of the draw, nullptr when it has none.
DrawCheck checkAgainstDraw(const Game &game, const Ticket &ticket, const Draw &draw,
                           const DrawDetails *details = nullptr);

// draws[i] is draw number i + 1; details as history/drawdetails.h places
// them (shorter or empty: the later draws have none).
AllDrawsCheck checkAgainstAllDraws(const Game &game, const Ticket &ticket,
                                   std::span<const Draw> draws, const DetailsByDraw &details = {});

// "01,05,12,22,33,40"
std::string ticketText(const Ticket &ticket);

// "01,05,12,22,33,40\t第N回\t一致 3\t5等\t05,12,33\t1000円\t2026-04-27": the
// payout ("0円" for no prize, "賞金不明" when unknown), then the draw's date
// (empty when the draw has no details).
std::string drawCheckLine(const Game &game, const DrawCheck &check, int drawNumber,
                          const DrawDetails *details);

// "01,05,12,22,33,40\t1等 0\t2等 0\t3等 1\t4等 9\t5等 47\t当せん金 N円\t購入額 N円"
// (one field for each of the game's tiers), then "\t賞金不明 k回" when k wins
// had no known amount.
std::string allDrawsCheckLine(const Game &game, const AllDrawsCheck &check);

} // namespace loto6
