// The prize tiers of Loto 6, as the lottery pays them, for six numbers of a
// ticket (or a method's proposal) against one draw.
#pragma once

#include <array>
#include <string_view>

namespace loto6 {

struct Draw;

using Ticket = std::array<int, 6>;

enum class Tier
{
    None,
    First,
    Second,
    Third,
    Fourth,
    Fifth
};

// How many of the six numbers are among the draw's six main numbers.
int countHits(const Ticket &numbers, const Draw &draw);

// 1等 six hits; 2等 five hits and the one number left over is the bonus;
// 3等 five hits otherwise; 4等 four; 5等 three; else no prize.
Tier tierOf(const Ticket &numbers, const Draw &draw);

// "1等" to "5等", "はずれ" for no prize.
std::string_view tierName(Tier tier);

} // namespace loto6
