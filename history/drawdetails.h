// What the published results say about one draw beyond its numbers: the
// date, how many tickets won each tier, the amount paid per winning ticket
// in each tier, and the carry-over to the next draw (a row of the published
// CSV carries them after the bonus, history/publishedcsv.h). A tier that
// nobody won has no published amount (the table gives 0). An amount whose
// cell the table leaves empty is not known: never taken for 0.
#pragma once

#include "history/draw.h"
#include "history/game.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace loto6 {

struct DrawDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const DrawDate &, const DrawDate &) = default;
};

// A count or an amount of yen from the published table; nothing when its
// cell is empty.
using Amount = std::optional<std::int64_t>;

struct DrawDetails
{
    int drawNumber = 0;
    Draw draw; // the main numbers as the row gives them, then the bonus
    DrawDate date;
    // Index 0 is the first tier; beyond the game's tiers they stay empty.
    std::array<Amount, kMostTiers> winners{};
    std::array<Amount, kMostTiers> prizes{}; // yen per winning ticket
    Amount carryOver;

    // The amount per ticket of tier index (0 for 1等), nothing when no ticket
    // won that tier in this draw and so no amount was published, or when the
    // amount is not known.
    std::optional<std::int64_t> prizeOf(int tierIndex) const;

    friend bool operator==(const DrawDetails &, const DrawDetails &) = default;
};

// Indexed by draw number - 1, up to the newest draw that has details (at
// most as long as the history); empty where a draw has no details.
using DetailsByDraw = std::vector<std::optional<DrawDetails>>;

// The details of that draw, nullptr when there are none.
const DrawDetails *detailsOf(const DetailsByDraw &details, int drawNumber);

// "2026-04-27".
std::string isoDate(const DrawDate &date);

} // namespace loto6
