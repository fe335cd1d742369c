// Where the history file loto.dat lives. In order:
//  1. the file named with --history;
//  2. a loto.dat beside the executable, when there is one (a portable copy,
//     or a history kept there by an earlier version of the program);
//  3. loto.dat in the user's data folder for the program
//     (~/.local/share/loto6 on Linux), which the first saved or imported
//     draw creates.
#pragma once

#include <filesystem>

namespace loto6 {

std::filesystem::path chooseHistoryFile(const std::filesystem::path &chosen,
                                        const std::filesystem::path &executableFolder,
                                        const std::filesystem::path &dataFolder);

// The user's data folder for the program; needs the application's name set.
std::filesystem::path userDataFolder();

// The history file of this run of the program.
std::filesystem::path historyFileInUse(const std::filesystem::path &chosen);

} // namespace loto6
