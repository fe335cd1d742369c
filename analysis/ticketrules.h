// The rules that narrow the tickets for the next draw, and the exact count of
// the 6,096,454 combinations of six numbers from 1 to 43 that pass them.
//
// A combination is handled as a bit mask (bit n set for number n) so that a
// rule is a mask test or a popcount; the count walks every combination in six
// nested loops that carry the mask, the sum and the last digits along, and
// takes the past 1等 combinations that pass the other rules off at the end.
#pragma once

#include "analysis/payout.h"
#include "analysis/prize.h"

#include <cstdint>
#include <string>
#include <vector>

namespace loto6 {

struct Draw;

inline constexpr std::uint64_t kAllCombinations = 6096454; // C(43, 6)

struct CountRange
{
    int low = 0;
    int high = 0;
    bool holds(int value) const { return value >= low && value <= high; }
    friend bool operator==(const CountRange &, const CountRange &) = default;
};

struct TicketRules
{
    std::vector<int> keep;    // 軸: every ticket holds all of them
    std::vector<int> exclude; // 除外: no ticket holds any of them
    CountRange sum{21, 253};  // the sum of the six numbers
    CountRange odd{0, 6};     // how many of the six are odd
    CountRange high{0, 6};    // how many of the six are 22 to 43
    int maxRun = 6;           // the longest run of consecutive numbers
    int maxSameDigit = 6;     // the most numbers sharing their last digit
    bool noPastWinners = false;
    friend bool operator==(const TicketRules &, const TicketRules &) = default;
};

// Why the rules cannot be applied at all (a number out of range, kept and
// excluded at once, more than six kept), empty when they can. A rule set that
// leaves no combination is not a conflict: its count is 0.
std::string rulesConflict(const TicketRules &rules);

std::uint64_t ticketMask(const Ticket &ticket);

// The rules made ready for testing combinations; past winners are the main
// numbers of the draws given, when the rules leave them out.
class TicketFilter
{
public:
    // The rules must be free of conflicts (rulesConflict empty).
    TicketFilter(const TicketRules &rules, const std::vector<Draw> &history);

    bool passes(const Ticket &ticket) const;
    bool passes(std::uint64_t mask) const;

    // How many of all combinations pass, counted exactly.
    std::uint64_t count() const;
    // The passing combinations in ascending order, as masks; at most `limit`
    // of them (then the list stops there).
    std::vector<std::uint64_t> passing(std::size_t limit) const;

    const TicketRules &rules() const { return m_rules; }

private:
    // A combination's figures, built up one number at a time; digits holds a
    // 4-bit count for each last digit.
    struct Shape
    {
        std::uint64_t mask = 0;
        int sum = 0;
        int odd = 0;
        int high = 0;
        std::uint64_t digits = 0;
        Shape with(int n) const;
    };
    // Every rule but the past winners.
    bool passesShape(const Shape &shape) const;
    bool passesShape(std::uint64_t mask) const;
    template<typename Visit> void forEachShapePassing(Visit visit) const;

    TicketRules m_rules;
    std::uint64_t m_keep = 0;
    std::uint64_t m_exclude = 0;
    std::uint64_t m_digitLimit = 0;           // added to the packed digit counts, see passesShape
    std::vector<std::uint64_t> m_pastWinners; // sorted, distinct
};

// 口数 over the share: "1,234,567 / 6,096,454（20.25%）"
std::string remainingText(std::uint64_t count);

} // namespace loto6
