// The prize tiers of a ticket (or a method's proposal) against one draw, by
// the rules of the game in history/game.h.
#pragma once

#include "history/game.h"

#include <string_view>

namespace loto6 {

struct Draw;

// Tier n is the game's n-th tier, best first.
enum class Tier
{
    None,
    First,
    Second,
    Third,
    Fourth,
    Fifth
};
static_assert(static_cast<std::size_t>(Tier::Fifth) == kTierCount);

// The rule of a tier other than None.
const PrizeTierRule &tierRule(Tier tier);

// How many of the ticket's numbers are among the draw's main numbers.
int countHits(const Ticket &numbers, const Draw &draw);

// The first of the game's tiers whose rule the ticket meets (for Loto 6:
// 1等 six hits; 2等 five hits and the one number left over is the bonus;
// 3等 five hits otherwise; 4等 four; 5等 three), else None.
Tier tierOf(const Ticket &numbers, const Draw &draw);

// "1等" to "5等", "はずれ" for no prize.
std::string_view tierName(Tier tier);

} // namespace loto6
