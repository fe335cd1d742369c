// The published results that come with the program: draws 1 to 2,097 in the
// published CSV layout (dates, winners and prizes included), installed as
// share/loto6/loto6-results-2097.csv and copied beside the executable in a
// build tree. The file is imported like any result file; it is never the
// history (that is always a file named loto.dat).
#pragma once

#include <filesystem>
#include <string_view>

namespace loto6 {

inline constexpr std::string_view kBundledResultsFileName = "loto6-results-2097.csv";
inline constexpr int kBundledLastDraw = 2097;
inline constexpr std::string_view kBundledLastDate = "2026-04-27";

// The bundled results for the executable in executableFolder: beside it (a
// build tree, a portable copy), else in ../share/loto6 (an install under a
// prefix). Empty when neither is there.
std::filesystem::path findBundledResults(const std::filesystem::path &executableFolder);

} // namespace loto6
