// A wheel: tickets of k numbers over v chosen numbers with a guarantee, "if
// m of the k drawn numbers are among the chosen ones, some ticket matches t
// or more", k being the game's numbers per ticket. Tickets are bit masks
// over the chosen numbers' positions 0..v-1 (bit i is the i-th smallest
// chosen number), so one wheel serves any chosen numbers. The guarantee is
// checked exhaustively by guaranteeHolds: a ticket meets an m-subset in t or
// more exactly when it contains one of the m-subset's t-subsets, so it marks
// every t-subset inside a ticket and then looks for a marked t-subset in
// every m-subset.
#pragma once

#include "history/game.h"

#include <cstdint>
#include <vector>

namespace loto6 {

using TicketMask = std::uint32_t;

// The fewest and most numbers that can be chosen: one more than a ticket
// holds (fewer make one ticket), and as many as the masks and the search's
// tables are made for.
inline int fewestWheelNumbers(int ticketSize)
{
    return ticketSize + 1;
}
inline constexpr int kWheelMaxNumbers = 24;
// The smallest match a wheel guarantees.
inline constexpr int kWheelMinMatch = 2;

struct WheelCell
{
    int v = 0; // how many numbers are chosen
    int k = 0; // how many numbers a ticket has: the game's ticketNumbers()
    int t = 0; // the match the wheel guarantees
    int m = 0; // how many of the chosen numbers must be drawn

    bool operator==(const WheelCell &) const = default;
};

// The cell of a game's tickets.
inline WheelCell wheelCell(const Game &game, int v, int t, int m)
{
    return {v, game.ticketNumbers(), t, m};
}

// Why a wheel cannot be made; the figures say what is allowed.
enum class WheelFault
{
    None,
    ChosenCount, // not `lowest` to `highest` numbers chosen
    Match,       // t is not `lowest` to `highest`
    IfDrawn,     // m is not from t to `highest`
    OutOfRange,  // a chosen number is not `lowest` to `highest` (1 to N)
    Repeated,    // a number is chosen twice
    TicketSize,  // k is not `lowest` to `highest`: no game's tickets
};

struct WheelProblem
{
    WheelFault fault = WheelFault::None;
    int lowest = 0;
    int highest = 0;

    bool ok() const { return fault == WheelFault::None; }
    bool operator==(const WheelProblem &) const = default;
};

// Whether the cell is allowed, else why not.
WheelProblem wheelCellProblem(const WheelCell &cell);

// Whether the chosen numbers are usable (k + 1 to 24 distinct numbers of
// the game's 1 to N), else why not.
WheelProblem chosenNumbersProblem(const Game &game, const std::vector<int> &numbers);

// How many m-subsets of 0..v-1 meet no ticket in t or more numbers.
long long uncoveredCount(const WheelCell &cell, const std::vector<TicketMask> &tickets);

// Every ticket has k positions below v and every m-subset is met.
bool guaranteeHolds(const WheelCell &cell, const std::vector<TicketMask> &tickets);

// Lexicographic order of the positions of two tickets of the same size.
bool positionsBefore(TicketMask a, TicketMask b);

// Every k of the v positions, in lexicographic order.
std::vector<TicketMask> fullWheel(const WheelCell &cell);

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

} // namespace loto6
