// A wheel: six-number tickets over v chosen numbers with a guarantee, "if m
// of the six drawn numbers are among the chosen ones, some ticket matches t
// or more". Tickets are bit masks over the chosen numbers' positions 0..v-1
// (bit i is the i-th smallest chosen number), so one wheel serves any chosen
// numbers. The guarantee is checked exhaustively by guaranteeHolds: a ticket
// meets an m-subset in t or more exactly when it contains one of the
// m-subset's t-subsets, so it marks every t-subset inside a ticket and then
// looks for a marked t-subset in every m-subset.
#pragma once

#include "analysis/prize.h"
#include "history/game.h"

#include <cstdint>
#include <string>
#include <vector>

namespace loto6 {

using TicketMask = std::uint32_t;

inline constexpr int kWheelTicketSize = kNumbersPerTicket;
inline constexpr int kWheelMinNumbers = 7;
inline constexpr int kWheelMaxNumbers = 24;

struct WheelCell
{
    int v = 0; // how many numbers are chosen
    int t = 0; // the match the wheel guarantees
    int m = 0; // how many of the chosen numbers must be drawn

    bool operator==(const WheelCell &) const = default;
};

// An empty string when the cell is allowed, else why not (in Japanese).
std::string wheelCellError(const WheelCell &cell);

// An empty string when the chosen numbers are usable (7 to 24 distinct
// numbers of the game's 1 to N), else why not.
std::string chosenNumbersError(const Game &game, const std::vector<int> &numbers);

// How many m-subsets of 0..v-1 meet no ticket in t or more numbers.
long long uncoveredCount(const WheelCell &cell, const std::vector<TicketMask> &tickets);

// Every ticket has six positions below v and every m-subset is met.
bool guaranteeHolds(const WheelCell &cell, const std::vector<TicketMask> &tickets);

// Lexicographic order of the positions of two tickets of six.
bool positionsBefore(TicketMask a, TicketMask b);

// Every six of the v positions, in lexicographic order.
std::vector<TicketMask> fullWheel(int v);

// The tickets over the chosen numbers (ascending), each ascending, in the
// lexicographic order of their numbers.
std::vector<Ticket> wheelTickets(const std::vector<TicketMask> &tickets,
                                 const std::vector<int> &chosen);

// The chance that at least m of the game's k drawn main numbers are among
// the v chosen ones, as an exact fraction in lowest terms.
struct Fraction
{
    long long numerator = 0;
    long long denominator = 1;
};
Fraction guaranteeChance(const Game &game, const WheelCell &cell);

// "保証 4個当たれば3個一致"
std::string guaranteeShort(const WheelCell &cell);

// "選んだ12個のうち4個が本数字に出れば、どれか1口で3個以上一致"
std::string guaranteeSentence(const WheelCell &cell);

// "口数 N\t購入額 N円\t保証 4個当たれば3個一致"
std::string wheelSummaryLine(const Game &game, const WheelCell &cell, std::size_t ticketCount);

} // namespace loto6
