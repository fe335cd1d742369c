// Where the history file of the game played lives (Loto 6's loto.dat, Loto
// 7's loto7.dat, ...: Game::historyFileName). In order:
//  1. the file named with --history;
//  2. the game's history beside the executable, when there is one (a
//     portable copy, or a history kept there by an earlier version of the
//     program);
//  3. the game's history in the user's data folder for the program
//     (~/.local/share/loto6 on Linux, one folder for every game), which the
//     first saved or imported draw creates.
#pragma once

#include "history/game.h"

#include <filesystem>

namespace loto6 {

std::filesystem::path chooseHistoryFile(const std::filesystem::path &chosen,
                                        const std::filesystem::path &executableFolder,
                                        const std::filesystem::path &dataFolder, const Game &game);

// The user's data folder for the program; needs the application's name set.
std::filesystem::path userDataFolder();

// The history file of this run of the program, playing the game.
std::filesystem::path historyFileInUse(const std::filesystem::path &chosen, const Game &game);

} // namespace loto6
