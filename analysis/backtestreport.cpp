#include "analysis/backtestreport.h"

#include "analysis/backtest.h"
#include "analysis/baseline.h"
#include "history/textfile.h"

#include <array>
#include <charconv>
#include <cmath>

namespace loto6 {

namespace {

// Fixed decimals without the locale's decimal comma, and never "-0.00".
std::string fixed(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string joined(const std::vector<std::string> &cells, const std::string &separator,
                   const std::string &lineEnd)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += (i > 0 ? separator : "") + cells[i];
    }
    return line + lineEnd;
}

std::string csvCell(const std::string &cell)
{
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

std::vector<std::vector<std::string>> reportLines(const BacktestResult &result)
{
    std::vector<std::vector<std::string>> lines{reportColumns()};
    for (const RowResult &row : result.rows) {
        lines.push_back(reportCells(row));
    }
    lines.push_back(expectedCells(result.rows.empty() ? 0 : result.rows.front().targets));
    lines.push_back({"シード", std::to_string(result.seed)});
    return lines;
}

} // namespace

const std::vector<std::string> &reportColumns()
{
    static const std::vector<std::string> columns{
        "手法",  "検証回数", "平均的中数", "z",   "的中0", "的中1", "的中2", "的中3", "的中4",
        "的中5", "的中6",    "1等",        "2等", "3等",   "4等",   "5等",   "判定"};
    return columns;
}

std::string verdictText(double z)
{
    if (std::fabs(z) < 2.0) {
        return "偶然と区別できません";
    }
    const std::string magnitude = fixed(std::fabs(z), 1);
    return z > 0 ? "偶然より良い (z = " + magnitude + ")"
                 : "偶然より悪い (z = \u2212" + magnitude + ")";
}

std::string spanText(const BacktestResult &result)
{
    return "第1回\u301c第" + std::to_string(result.drawCount) + "回、" +
           std::to_string(result.targetCount()) + "回分で検証";
}

std::vector<std::string> reportCells(const RowResult &row)
{
    std::vector<std::string> cells{row.name, std::to_string(row.targets), fixed(row.meanHits(), 4),
                                   fixed(row.z(), 2)};
    for (const int count : row.hitCounts) {
        cells.push_back(std::to_string(count));
    }
    for (const int count : row.tierCounts) {
        cells.push_back(std::to_string(count));
    }
    cells.push_back(row.targets > 0 ? verdictText(row.z()) : "検証できる回がありません");
    return cells;
}

std::vector<std::string> expectedCells(int targets)
{
    std::vector<std::string> cells{"期待値", std::to_string(targets), fixed(meanHits(), 4),
                                   fixed(0.0, 2)};
    for (int k = 0; k <= kNumbersPerTicket; ++k) {
        cells.push_back(expectedCountText(targets * hitChance(k)));
    }
    for (const Tier tier : kPrizeTiers) {
        cells.push_back(expectedCountText(targets * tierChance(tier)));
    }
    cells.emplace_back();
    return cells;
}

std::string expectedCountText(double count)
{
    if (count >= 1.0 || count <= 0.0) {
        return fixed(count, 1);
    }
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(count)));
    return fixed(count, decimals);
}

std::string reportText(const BacktestResult &result)
{
    std::string text;
    for (const auto &line : reportLines(result)) {
        text += joined(line, "\t", "\n");
    }
    return text;
}

std::string csvText(const BacktestResult &result)
{
    std::string text(kByteOrderMark); // for spreadsheet programs
    for (const auto &line : reportLines(result)) {
        std::vector<std::string> cells;
        cells.reserve(line.size());
        for (const std::string &cell : line) {
            cells.push_back(csvCell(cell));
        }
        text += joined(cells, ",", "\r\n");
    }
    return text;
}

} // namespace loto6
