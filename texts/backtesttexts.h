// The back-test's results as text, in Japanese (UTF-8): the verdict of a
// row, the span of the history, and the whole table as tab-separated lines
// (the command line) or CSV (saved from the window). The columns are a list: each gives its
// caption, a row's cell and the cell of the 期待値 line, so that a column can
// be added before 判定 without touching the others.
#pragma once

#include "analysis/backtestverdict.h"
#include "history/game.h"

#include <functional>
#include <string>
#include <vector>

namespace loto6 {

struct BacktestResult;
struct RowResult;

struct ReportColumn
{
    std::string caption;
    std::function<std::string(const BacktestResult &, const RowResult &)> cell;
    // The 期待値 line: what chance alone gives on that many targets (those of
    // the result's first row).
    std::function<std::string(const BacktestResult &, int targets)> expectedCell;
};

// 手法, 検証回数, 平均的中数, z, p, 補正後p, 的中0 to 的中k, the game's tiers
// (1等 …), 期待当せん金, 還元率, 判定.
std::vector<ReportColumn> reportColumns(const Game &game);

// The columns' positions in reportColumns(); 判定 is the last.
namespace column {
inline constexpr int kName = 0;
inline constexpr int kTargets = 1;
inline constexpr int kMean = 2;
inline constexpr int kZ = 3;
inline constexpr int kP = 4;
inline constexpr int kAdjustedP = 5;
inline constexpr int kFirstHit = 6; // 的中0
} // namespace column
int firstTierColumn(const Game &game); // 1等
int tierEndColumn(const Game &game);   // one past the last tier
int expectedPrizeColumn(const Game &game);
int returnRateColumn(const Game &game);

// "偶然より良い (補正後 p = 0.012)", "偶然より悪い (補正後 p = 0.012)",
// "偶然と区別できません" or "検証できる回がありません".
std::string verdictText(Verdict verdict, double adjustedP);

// A p-value as the verdict gives it: four decimals without trailing zeros,
// "< 0.0001" below.
std::string pValueText(double p);

// "第1回〜第2097回、2096回分で検証（厳密に計算）", or "…（シード 1 で抽選をまねて）"
// when sampled.
std::string spanText(const BacktestResult &result);

// A row's cells, in the order of reportColumns(): the mean with four
// decimals, z with two, p and 補正後p with four, the counts as expected
// counts (expectedCountText) when exact and whole when sampled.
std::vector<std::string> reportCells(const BacktestResult &result, const RowResult &row);

// What chance alone gives on that many targets, in the same columns, headed
// 期待値; p, 補正後p and 判定 are empty. The amounts in yen are those over
// the targets of the result's first row.
std::vector<std::string> expectedCells(const BacktestResult &result, int targets);

// The expected prize per ticket with two decimals ("97.62") and the return
// rate as a percentage of the price of a ticket with one ("48.8%"); empty
// without details.
std::string prizeText(double yen);
std::string returnRateText(double rate);

// An expected count: two decimals from 0.01 up, two significant digits
// below, "0.00" for none.
std::string expectedCountText(double count);

// The header line, one line per row, the 期待値 line for the first row's
// targets and last "方式<TAB>厳密" (exact) or "シード<TAB>N" (sampled); every
// line ends in LF.
std::string reportText(const BacktestResult &result);

// The same lines as CSV, UTF-8 with a byte order mark and CR LF line ends,
// which spreadsheet programs read with the Japanese captions intact.
std::string csvText(const BacktestResult &result);

} // namespace loto6
