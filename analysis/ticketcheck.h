// A ticket against the stored draws: against one draw (the numbers it
// matched and its prize tier) or against every draw (how often it would have
// won each tier), and both as the command line prints them.
#pragma once

#include "analysis/prize.h"

#include <array>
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

    int hits() const { return static_cast<int>(matched.size()); }
};

struct AllDrawsCheck
{
    Ticket numbers{};
    std::array<int, 5> wins{}; // wins[0] 1等 to wins[4] 5等
    Tier bestTier = Tier::None;
    std::vector<int> bestDraws; // draw numbers of the best tier, oldest first

    int winsOf(Tier tier) const;
};

DrawCheck checkAgainstDraw(const Ticket &ticket, const Draw &draw);

// draws[i] is draw number i + 1.
AllDrawsCheck checkAgainstAllDraws(const Ticket &ticket, const std::vector<Draw> &draws);

// "01,05,12,22,33,40"
std::string ticketText(const Ticket &ticket);

// "01,05,12,22,33,40\t第N回\t一致 3\t5等\t05,12,33"
std::string drawCheckLine(const DrawCheck &check, int drawNumber);

// "01,05,12,22,33,40\t1等 0\t2等 0\t3等 1\t4等 9\t5等 47"
std::string allDrawsCheckLine(const AllDrawsCheck &check);

} // namespace loto6
