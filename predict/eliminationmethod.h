// The elimination method. Every number gets a tally: for each lag i up to the
// lag depth, each draw t and each pair of positions (b in draw t, c in draw
// t - i), it counts the shifts a in 1 to 42 that carry the earlier number,
// wrapped once past 43, onto the later one. The numbers are then eliminated
// lowest tally first; the six that survive longest are the picks.
#pragma once

#include "history/game.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace loto6 {

struct DrawTable;

using FieldRow = std::array<int, kFieldsPerRecord>;
// Rows 0 to N for N stored draws; row N is the next, not yet drawn draw.
using FieldTable = std::vector<FieldRow>;
using Tally = std::array<std::int32_t, kHighestNumber>;
// Entry r holds the number, less 1, at rank r (rank 0 is eliminated first).
using RankOrder = std::array<int, kHighestNumber>;

FieldTable parseFieldTable(const DrawTable &table);

// The tally loop as written out: lag, shift, target draw, both positions.
// Slow (about a thousand steps per draw and lag); kept as the reference.
Tally literalTally(const FieldTable &fields, int lagDepth);

// Answers whether a run should go on; called between pieces of work at most
// once per interval, so the caller can process window events.
using KeepGoing = std::function<bool()>;

// Same result as literalTally for every input, in time linear in the draws
// and independent of the lag depth: one window of counts slides over the
// history, each draw entering and leaving it once. Returns nothing when
// keepGoing said stop.
std::optional<Tally> fastTally(const FieldTable &fields, int lagDepth,
                               const KeepGoing &keepGoing = {},
                               std::chrono::microseconds interval = std::chrono::milliseconds(4));

// Exchange sort ascending by tally; equal tallies are exchanged as well,
// which puts the higher number first among them.
RankOrder rankByTally(Tally tally);

// "第1消去数字　17" and so on, one line per rank, each ending in CR LF.
std::string eliminationList(const RankOrder &rankOrder);

// The six highest tallies, highest first.
Ticket eliminationPicks(const RankOrder &rankOrder);

struct EliminationResult
{
    RankOrder rankOrder{};
    std::string list;
    Ticket picks{};
};

std::optional<EliminationResult> runElimination(const DrawTable &table, int lagDepth,
                                                const KeepGoing &keepGoing = {});

} // namespace loto6
