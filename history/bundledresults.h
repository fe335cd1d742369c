// The published results that come with the program: a game's draws from the
// first to the last its description names (Game::bundledLastDraw), in the
// published CSV layout (dates, winners and prizes included), installed under
// share/loto6 with the game's bundled file name and copied beside the
// executable in a build tree. The file is imported like any result file; it
// is never the history (a game names the two differently).
#pragma once

#include "history/game.h"

#include <filesystem>

namespace loto6 {

// The game's bundled results for the executable in executableFolder: beside
// it (a build tree, a portable copy), else in ../share/loto6 (an install
// under a prefix). Empty when neither is there.
std::filesystem::path findBundledResults(const std::filesystem::path &executableFolder,
                                         const Game &game);

} // namespace loto6
