// What the published results say about one draw beyond its numbers: the
// date, how many tickets won each of the five tiers, the amount paid per
// winning ticket in each tier, and the carry-over to the next draw. A row of
// the published CSV carries them after the bonus:
//   開催回,日付,第1数字,…,第6数字,BONUS数字,1等口数,…,5等口数,1等賞金,…,5等賞金,キャリーオーバー
// A tier that nobody won has no published amount (the table gives 0).
#pragma once

#include "history/draw.h"
#include "history/game.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loto6 {

struct DrawDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const DrawDate &, const DrawDate &) = default;
};

struct DrawDetails
{
    int drawNumber = 0;
    Draw draw; // the main numbers as the row gives them, then the bonus
    DrawDate date;
    // Index 0 is 1等, 4 is 5等.
    std::array<std::int64_t, kTierCount> winners{};
    std::array<std::int64_t, kTierCount> prizes{}; // yen per winning ticket
    std::int64_t carryOver = 0;

    // The amount per ticket of tier index (0 for 1等), nothing when no ticket
    // won that tier in this draw and so no amount was published.
    std::optional<std::int64_t> prizeOf(int tierIndex) const;

    friend bool operator==(const DrawDetails &, const DrawDetails &) = default;
};

// Indexed by draw number - 1, up to the newest draw that has details (at
// most as long as the history); empty where a draw has no details.
using DetailsByDraw = std::vector<std::optional<DrawDetails>>;

// The details of that draw, nullptr when there are none.
const DrawDetails *detailsOf(const DetailsByDraw &details, int drawNumber);

// The header row of the published layout.
std::string_view detailsHeader();

// The fields of a CSV line, split at the commas outside double quotes
// ("1,234,567" is one field); at most `most` fields, the last one holding
// the rest of the line.
std::vector<std::string_view> csvFields(std::string_view line, std::size_t most);
// A field's text without the spaces and tabs around it, nor the double quotes
// around that (nor the spaces and tabs inside them).
std::string_view csvFieldText(std::string_view field);

// A published row with every column after the bonus, dates as 2000/10/5 or
// 2000-10-05, amounts possibly quoted with thousands separators; nothing when
// any of its twenty fields is not what the layout says.
std::optional<DrawDetails> detailsFromCsvRow(std::string_view line);

// The row in the published layout ("1,2000/10/5,2,8,…,0"), no line end.
std::string detailsCsvRow(const DrawDetails &details);

// "2026-04-27".
std::string isoDate(const DrawDate &date);
// "2026年4月27日", as the windows show it.
std::string japaneseDate(const DrawDate &date);

} // namespace loto6
