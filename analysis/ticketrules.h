// The rules that narrow the tickets for the next draw, and the exact count of
// the game's C(N, k) combinations of k numbers from 1 to N that pass them.
//
// A combination is handled as a bit mask (bit n set for number n) so that a
// rule is a mask test or a popcount; the count walks every combination, one
// loop for each of its k numbers, carrying the mask, the sum and the last
// digits along and leaving out the branches whose sum can no longer reach the
// range or that passed a kept number by; it takes the past 1等 combinations
// that pass the other rules off at the end.
#pragma once

#include "analysis/prize.h"

#include <cstdint>
#include <span>
#include <vector>

namespace loto6 {

struct Draw;

struct CountRange
{
    int low = 0;
    int high = 0;
    bool holds(int value) const { return value >= low && value <= high; }
    friend bool operator==(const CountRange &, const CountRange &) = default;
};

// With a game of k numbers of 1 to N a ticket.
struct TicketRules
{
    // The rules that leave every combination of the game: each range as wide
    // as the k numbers can reach.
    explicit TicketRules(const Game &game);

    std::vector<int> keep;    // 軸: every ticket holds all of them
    std::vector<int> exclude; // 除外: no ticket holds any of them
    CountRange sum;           // the sum of the k numbers
    CountRange odd;           // how many of them are odd
    CountRange high;          // how many lie in the upper half (Game::firstHighNumber() to N)
    int maxRun = 0;           // the longest run of consecutive numbers
    int maxSameDigit = 0;     // the most numbers sharing their last digit
    bool noPastWinners = false;
    friend bool operator==(const TicketRules &, const TicketRules &) = default;
};

enum class RulesFault
{
    None,
    OutOfRange,     // `number` is no number of the game
    TooManyKept,    // more numbers kept than a ticket holds
    KeptAndExcluded // `number` is kept and excluded at once
};

struct RulesConflict
{
    RulesFault fault = RulesFault::None;
    int number = 0;
    bool none() const { return fault == RulesFault::None; }
    friend bool operator==(const RulesConflict &, const RulesConflict &) = default;
};

// Why the rules cannot be applied at all (texts/tickettexts.h words it), None
// when they can. A rule set that leaves no combination is not a conflict: its
// count is 0.
RulesConflict rulesConflict(const Game &game, const TicketRules &rules);

std::uint64_t ticketMask(const Ticket &ticket);

// The rules made ready for testing combinations; past winners are the main
// numbers of the draws given, when the rules leave them out.
class TicketFilter
{
public:
    // The rules must be free of conflicts (rulesConflict none); the game
    // must outlive the filter.
    TicketFilter(const Game &game, const TicketRules &rules, std::span<const Draw> history);

    bool passes(const Ticket &ticket) const;
    bool passes(std::uint64_t mask) const;

    // How many of all combinations pass, counted exactly.
    std::uint64_t count() const;
    // The passing combinations in ascending order, as masks; at most `limit`
    // of them (then the list stops there).
    std::vector<std::uint64_t> passing(std::size_t limit) const;

    const TicketRules &rules() const { return m_rules; }
    const Game &game() const { return *m_game; }

private:
    // A combination's figures, built up one number at a time, and the numbers
    // it may hold with what each adds (in ticketrules.cpp).
    struct Shape;
    class Candidates;
    // Every rule but the past winners.
    bool passesShape(const Shape &shape) const;
    bool passesShape(std::uint64_t mask) const;
    template<typename Visit> void forEachShapePassing(Visit visit) const;

    const Game *m_game = nullptr;
    TicketRules m_rules;
    std::uint64_t m_keep = 0;
    std::uint64_t m_exclude = 0;
    bool m_limitsRuns = false;                // maxRun leaves some combinations out
    std::uint64_t m_digitLimit = 0;           // added to the packed digit counts, see passesShape
    std::vector<std::uint64_t> m_pastWinners; // sorted, distinct
};

} // namespace loto6
