// Where the tickets for the next draw come from: combinations drawn at random
// among those that pass the rules (神頼み), the cycle method's and the
// elimination method's picks that pass them (周期法, 消去法), lines the user
// typed, and a wheel, which is taken whole or not at all. Each source returns
// the tickets it made and, when it made fewer than asked or none, why.
#pragma once

#include "analysis/prize.h"
#include "analysis/ticketparser.h"
#include "history/draw.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace loto6 {

class RandomSource;
class TicketFilter;

// The cycle method's picks tried for each ticket asked for before it gives up
// on the rules.
inline constexpr int kCycleTriesPerTicket = 2000;
// The elimination method compares draws with earlier ones: it needs this many.
inline constexpr int kEliminationLeastDraws = 2;

enum class SourceOutcome
{
    Made,        // the tickets asked for, or every one given that passes
    NoneLeft,    // no combination passes the rules
    TooFewLeft,  // fewer combinations pass than were asked for: `figure` of them
    TooFewDraws, // the history is shorter than the method needs
    FewerFound,  // the method's picks gave fewer passing tickets than asked for (some)
    PickFails,   // the elimination method's one pick (`pick`) fails the rules
    NoWheel,     // there is no wheel to take
    WheelFails,  // `figure` of the wheel's tickets fail the rules
};

struct SourceTickets
{
    std::vector<Ticket> tickets; // each ascending, passing the rules, none twice
    SourceOutcome outcome = SourceOutcome::Made;
    std::uint64_t figure = 0;
    Ticket pick{};
    friend bool operator==(const SourceTickets &, const SourceTickets &) = default;
};

// 神頼み: `count` different passing combinations, every one alike.
SourceTickets randomTickets(const TicketFilter &filter, int count, RandomSource &random);

// The methods work on their window of the draws (history/history.h).

// 周期法: up to `count` different passing picks of the cycle method with the
// period given, each of the game's ticket size.
SourceTickets cycleTickets(const TicketFilter &filter, int count, std::span<const Draw> window,
                           int period, RandomSource &random, const Game &game);

// 消去法: the method's one pick at the lag depth given, when it passes.
SourceTickets eliminationTicket(const TicketFilter &filter, std::span<const Draw> window,
                                int lagDepth, const Game &game);

// A wheel's tickets, all of them: leaving out one would break its guarantee.
SourceTickets wheelTickets(const TicketFilter &filter, const std::vector<Ticket> &wheel);

// Why a typed line that is a ticket was still left out.
enum class LineSkip
{
    FailsRules,
    Repeated, // the same ticket is on an earlier line
    OverLimit // the most tickets are taken already
};

struct SkippedLine
{
    int lineNumber = 0;
    LineSkip why = LineSkip::FailsRules;
    friend bool operator==(const SkippedLine &, const SkippedLine &) = default;
};

struct TypedTickets
{
    std::vector<Ticket> tickets;
    std::vector<RefusedLine> refused; // lines that are not tickets
    std::vector<SkippedLine> skipped; // in the order of the lines
};

// The typed lines' tickets that pass the rules, each once, up to mostTickets.
TypedTickets typedTickets(const TicketFilter &filter, std::string_view text, int mostTickets);

} // namespace loto6
