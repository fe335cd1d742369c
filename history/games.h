// The games the program knows, each described once (history/game.h).
#pragma once

#include "history/game.h"

#include <optional>
#include <span>
#include <string_view>

namespace loto6 {

// Loto 6: 6 of 1 to 43 and one bonus number, ¥200 a ticket.
const Game &loto6Game();

// Loto 7: 7 of 1 to 37 and two bonus numbers, ¥300 a ticket.
const Game &loto7Game();

// Mini Loto: 5 of 1 to 31 and one bonus number, ¥200 a ticket.
const Game &miniLotoGame();

// Every game, in the order the program offers them.
std::span<const Game *const> allGames();

// The game whose key ("loto6", "loto7", "miniloto") this is.
const Game *gameByKey(std::string_view key);

} // namespace loto6
