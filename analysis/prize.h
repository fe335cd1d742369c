// The prize tiers of a ticket (or a method's proposal) against one draw, by
// the rules of its game (history/game.h).
#pragma once

#include "history/game.h"

#include <cstddef>
#include <span>
#include <vector>

namespace loto6 {

struct Draw;

// Tier n is the game's n-th tier, best first; a game has as many as its
// tierCount, at most kMostTiers.
enum class Tier
{
    None,
    First,
    Second,
    Third,
    Fourth,
    Fifth,
    Sixth
};
static_assert(static_cast<std::size_t>(Tier::Sixth) == kMostTiers);

// The tier at index 0 (the best) to tierCount − 1, and back.
constexpr Tier tierAt(std::size_t index)
{
    return static_cast<Tier>(index + 1);
}
constexpr std::size_t tierIndex(Tier tier)
{
    return static_cast<std::size_t>(tier) - 1;
}

// The game's tiers, best first.
std::vector<Tier> prizeTiers(const Game &game);

// The rule of one of the game's tiers (not None).
const PrizeTierRule &tierRule(const Game &game, Tier tier);

// Whether a ticket with that many main hits, holding a bonus number among
// its other numbers or not, meets the rule.
bool meetsRule(const PrizeTierRule &rule, int hits, bool bonusOnTicket);

// The first of the game's tiers whose rule that many hits meet, else None.
Tier tierFor(const Game &game, int hits, bool bonusOnTicket);

// How many of the ticket's numbers are among the draw's main numbers.
int countHits(const Ticket &numbers, const Draw &draw);

// Whether one of the ticket's numbers that is not a main number is a bonus
// number of the draw.
bool holdsBonus(const Ticket &numbers, const Draw &draw);

// The first of the game's tiers whose rule the ticket meets, else None.
Tier tierOf(const Game &game, const Ticket &numbers, const Draw &draw);

} // namespace loto6
