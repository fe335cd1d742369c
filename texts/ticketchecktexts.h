// A ticket's check against the stored draws as the command line prints it,
// one line a ticket, fields between tabs, in Japanese (UTF-8).
#pragma once

#include "analysis/ticketcheck.h"
#include "history/drawdetails.h"
#include "history/game.h"

#include <string>

namespace loto6 {

// "01,05,12,22,33,40\t第N回\t一致 3\t5等\t05,12,33\t1000円\t2026-04-27": the
// payout ("0円" for no prize, "賞金不明" when unknown), then the draw's date
// (empty when the draw has no details).
std::string drawCheckLine(const Game &game, const DrawCheck &check, int drawNumber,
                          const DrawDetails *details);

// "01,05,12,22,33,40\t1等 0\t2等 0\t3等 1\t4等 9\t5等 47\t当せん金 N円\t購入額 N円"
// (one field for each of the game's tiers), then "\t賞金不明 k回" when k wins
// had no known amount.
std::string allDrawsCheckLine(const Game &game, const AllDrawsCheck &check);

} // namespace loto6
