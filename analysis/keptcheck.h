// The kept tickets against the draws: what each draw's set won (tiers, and
// yen where the prize of a tier is known) and the running total over every
// kept ticket: spent, won and the balance. Sets for draws not stored yet are
// still to be drawn and count as spent only.
#pragma once

#include "analysis/keptticketsfile.h"
#include "analysis/payout.h"
#include "analysis/prize.h"
#include "history/drawdetails.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace loto6 {

struct Draw;

// What one ticket of a tier was paid in a draw, when known.
using PrizeLookup = std::function<std::optional<long long>(int drawNumber, Tier tier)>;

// The amounts of the details file (history/detailsfile.h): known for the draws
// that have details and the tiers somebody won.
PrizeLookup prizeLookupFrom(DetailsByDraw details);

struct KeptSetResult
{
    int drawNumber = 0;
    int tickets = 0;
    bool drawn = false;                 // the draw is stored
    std::array<int, kMostTiers> wins{}; // wins[i]: the game's tier i, best first
    long long knownYen = 0;             // the prizes known
    int winsWithoutYen = 0;             // wins whose prize is not known
    int winningTickets() const;
};

// draws[i] is draw number i + 1.
KeptSetResult checkKeptSet(const Game &game, int drawNumber, const std::vector<Ticket> &tickets,
                           std::span<const Draw> draws, const PrizeLookup &prizes);

// "第2098回の買い目 5口: 5等 1口（1,000円）、はずれ 4口" or
// "第2099回の買い目 3口: 未抽選"
std::string keptSetText(const Game &game, const KeptSetResult &result);

// One line for each kept set of the draws fromDraw to toDraw; empty when none
// of them has a kept set.
std::string keptResultsMessage(const Game &game, const KeptSets &sets, std::span<const Draw> draws,
                               int fromDraw, int toDraw, const PrizeLookup &prizes);

// What the sets kept beside the history for the draws fromDraw to toDraw won,
// read from the history, its details and the kept-tickets file as they are
// now; empty when none of those draws has a kept set (or the files cannot be
// read). The message after a draw is saved or imported.
std::string keptResultsAfterSaving(const Game &game, const std::filesystem::path &historyFile,
                                   int fromDraw, int toDraw);

struct KeptTotals
{
    int tickets = 0;
    long long spent = 0;    // the price of every kept ticket
    long long won = 0;      // the prizes known of the drawn ones
    int pendingTickets = 0; // for draws not stored yet
    int winsWithoutYen = 0; // wins left out of `won`
    long long balance() const { return won - spent; }
};

KeptTotals keptTotals(const Game &game, const KeptSets &sets, std::span<const Draw> draws,
                      const PrizeLookup &prizes);

// "購入額 2,000円　当せん金 1,000円　収支 -1,000円", then what the figures leave out.
std::string keptTotalsText(const KeptTotals &totals);

} // namespace loto6
