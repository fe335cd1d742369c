// The back-test's results as text: the verdict of a row, the span of the
// history, and the whole table as tab-separated lines (the command line) or
// CSV (saved from the window).
#pragma once

#include <string>
#include <vector>

namespace loto6 {

struct BacktestResult;
struct RowResult;

// 手法, 検証回数, 平均的中数, z, 的中0 to 的中6, 1等 to 5等, 判定.
const std::vector<std::string> &reportColumns();

// "偶然と区別できません" when |z| < 2, otherwise "偶然より良い (z = 2.4)" or
// "偶然より悪い (z = −2.4)".
std::string verdictText(double z);

// "第1回〜第2097回、2096回分で検証".
std::string spanText(const BacktestResult &result);

// A row's cells, in the order of reportColumns(): the mean with four
// decimals, z with two, the counts as integers.
std::vector<std::string> reportCells(const RowResult &row);

// What chance alone gives on that many targets, in the same columns, headed
// 期待値.
std::vector<std::string> expectedCells(int targets);

// An expected count: one decimal from 1 up, two significant digits below.
std::string expectedCountText(double count);

// The header line, one line per row, the 期待値 line for the first row's
// targets and the line "シード<TAB>N"; every line ends in LF.
std::string reportText(const BacktestResult &result);

// The same lines as CSV, UTF-8 with a byte order mark and CR LF line ends,
// which spreadsheet programs read with the Japanese captions intact.
std::string csvText(const BacktestResult &result);

} // namespace loto6
