// The published results that come with the program: for Loto 6, draws 1 to
// 2,097 in the published CSV layout (dates, winners and prizes included),
// installed under share/loto6 with the game's bundled file name and copied
// beside the executable in a build tree. The file is imported like any
// result file; it is never the history (a game names the two differently).
#pragma once

#include "history/game.h"

#include <filesystem>
#include <string_view>

namespace loto6 {

inline constexpr int kBundledLastDraw = 2097;
inline constexpr std::string_view kBundledLastDate = "2026-04-27";

// The game's bundled results for the executable in executableFolder: beside
// it (a build tree, a portable copy), else in ../share/loto6 (an install
// under a prefix). Empty when neither is there.
std::filesystem::path findBundledResults(const std::filesystem::path &executableFolder,
                                         const Game &game);

} // namespace loto6
