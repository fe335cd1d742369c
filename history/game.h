// The rules of the game, written down once as data: how many numbers there
// are, how many main numbers and bonus numbers a draw has, how many numbers a
// ticket has and what each prize tier asks of a ticket. Everything that
// depends on the game (the record format, the pool of the methods, the tiers
// of a ticket, the chance of each tier, the statistics) reads it from here,
// so another game is added by describing it in a GameRules of its own.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace loto6 {

// What a prize tier asks of the bonus number besides the main-number hits.
enum class BonusRule
{
    Any,      // the bonus does not matter
    Needed,   // one of the ticket's other numbers is the bonus
    Excluded, // none of them is
};

struct PrizeTierRule
{
    std::string_view name;
    int mainHits = 0;
    BonusRule bonus = BonusRule::Any;
};

inline constexpr std::size_t kTierCount = 5;

struct GameRules
{
    std::string_view name;
    int highestNumber = 0; // the numbers run from 1 to this
    int mainNumbers = 0;   // drawn each time
    int bonusNumbers = 0;  // drawn besides them, different from them
    int ticketNumbers = 0; // chosen on one ticket
    // Best first; a ticket wins the first tier whose rule it meets.
    std::array<PrizeTierRule, kTierCount> tiers{};

    constexpr int numbersPerDraw() const { return mainNumbers + bonusNumbers; }
};

inline constexpr GameRules kLoto6{
    "ロト６",
    43,
    6,
    1,
    6,
    {{{"1等", 6, BonusRule::Any},
      {"2等", 5, BonusRule::Needed},
      {"3等", 5, BonusRule::Excluded},
      {"4等", 4, BonusRule::Any},
      {"5等", 3, BonusRule::Any}}},
};

// The game this program is for, and its figures under the names the code uses.
inline constexpr const GameRules &kGame = kLoto6;
inline constexpr int kHighestNumber = kGame.highestNumber;
inline constexpr int kMainNumbers = kGame.mainNumbers;
inline constexpr int kNumbersPerTicket = kGame.ticketNumbers;
// A record line holds the main numbers, then the bonus.
inline constexpr int kFieldsPerRecord = kGame.numbersPerDraw();

// The numbers of one ticket (or one proposal of a method).
using Ticket = std::array<int, kNumbersPerTicket>;

} // namespace loto6
