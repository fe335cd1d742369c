// What a ticket is paid in one draw, at the amounts published for that draw
// (history/drawdetails.h); texts/prizetexts.h writes it. A tier that
// nobody won in a draw had no amount published, so a ticket that would have
// won it has an unknown payout, never a made-up one; so has any win in a
// draw without details (one typed on the keypad).
#pragma once

#include "analysis/prize.h"

#include <cstdint>

namespace loto6 {

struct DrawDetails;

struct Payout
{
    enum class Kind
    {
        Nothing, // no tier won
        Paid,
        Unknown // a tier won, but no amount is known for it in that draw
    };

    Kind kind = Kind::Nothing;
    std::int64_t yen = 0; // the amount per ticket when Paid, else 0

    friend bool operator==(const Payout &, const Payout &) = default;
};

// `details` may be nullptr: the draw has none.
Payout payoutOf(Tier tier, const DrawDetails *details);

} // namespace loto6
