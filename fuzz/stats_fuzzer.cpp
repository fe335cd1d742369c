// Fuzz target for the number statistics: the input's first line is the span
// ("50", "100", "601", "all", or else its first byte as a number of draws),
// the other lines are history records read as the history reads them. Every
// figure is worked out again the plain way and compared; the chi-square's
// p-value is a probability, and the upper tail of the gamma function falls as
// x grows.

#include "analysis/chisquare.h"
#include "analysis/numberstats.h"
#include "fuzz/fuzzsupport.h"
#include "history/draw.h"
#include "history/drawhistory.h"
#include "history/games.h"
#include "texts/statstexts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::check;

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

const loto6::Game &game()
{
    return loto6::loto6Game();
}

// The figures of every number over the newest `counted` draws, worked out in
// one pass from where each number is met: a gap is the run of draws between
// two meetings (or before the first, or after the last).
std::vector<loto6::NumberFigures> plainFigures(const std::vector<loto6::Draw> &draws, int counted)
{
    const int highest = game().highestNumber;
    std::vector<loto6::NumberFigures> figures(static_cast<std::size_t>(highest));
    std::vector<int> lastSeen(static_cast<std::size_t>(highest) + 1, -1);
    const std::size_t first = draws.size() - static_cast<std::size_t>(counted);
    for (int t = 0; t < counted; ++t) {
        const loto6::Draw &draw = draws[first + static_cast<std::size_t>(t)];
        for (const int bonus : draw.bonus) {
            if (bonus >= 1 && bonus <= highest) {
                ++figures[bonus - 1].bonusCount;
            }
        }
        for (const int number : draw.main) {
            // A number stored twice in one draw is met once.
            if (number < 1 || number > highest || lastSeen[number] == t) {
                continue;
            }
            loto6::NumberFigures &f = figures[number - 1];
            ++f.mainCount;
            f.longestGap = std::max(f.longestGap, t - lastSeen[number] - 1);
            lastSeen[number] = t;
        }
    }
    for (int number = 1; number <= highest; ++number) {
        loto6::NumberFigures &f = figures[number - 1];
        f.number = number;
        f.drawsSinceLast = counted - 1 - lastSeen[number];
        f.longestGap = std::max(f.longestGap, f.drawsSinceLast);
    }
    return figures;
}

void checkFigures(const std::vector<loto6::Draw> &draws, int span,
                  const loto6::NumberStatistics &statistics)
{
    const int counted = static_cast<int>(std::min<std::size_t>(draws.size(), span));
    check(statistics.span == counted);
    const int highest = game().highestNumber;
    const int drawn = game().mainNumbers;
    const double expected = counted * static_cast<double>(drawn) / highest;
    check(near(statistics.expectedCount, expected));

    const auto plainOfAll = plainFigures(draws, counted);
    double chiSquare = 0;
    for (int number = 1; number <= highest; ++number) {
        const loto6::NumberFigures &plain = plainOfAll[number - 1];
        const loto6::NumberFigures &figures = statistics.of(number);
        check(figures.number == number);
        check(figures.mainCount == plain.mainCount);
        check(figures.bonusCount == plain.bonusCount);
        check(figures.drawsSinceLast == plain.drawsSinceLast);
        check(figures.longestGap == plain.longestGap);
        check(figures.longestGap >= figures.drawsSinceLast);
        if (counted > 0) {
            chiSquare += (plain.mainCount - expected) * (plain.mainCount - expected) / expected;
        }
    }
    check(near(statistics.pearson, chiSquare));
    // Corrected for numbers drawn without replacement: × (N − 1) / (N − k).
    check(near(statistics.chiSquare,
               chiSquare * (highest - 1) / static_cast<double>(highest - drawn)));
    check(statistics.pValue >= 0 && statistics.pValue <= 1);
    check(counted > 0 || statistics.pValue == 1);
}

void checkPresentation(const loto6::NumberStatistics &statistics)
{
    const std::string report = loto6::statisticsReport(statistics);
    // The header, a line for each number and the chi-square's line.
    check(std::count(report.begin(), report.end(), '\n') == game().highestNumber + 2);
    check(report.starts_with("数字\t本数字\tボーナス\t期待回数\t前回から\t最長間隔\n"));
    check(report.find("カイ二乗\t") != std::string::npos && report.ends_with("\n"));

    const auto bands = loto6::frequencyBands(statistics);
    check(std::count(bands.begin(), bands.end(), loto6::FrequencyBand::Most) == 10);
    check(std::count(bands.begin(), bands.end(), loto6::FrequencyBand::Least) == 10);
    // A number in the most frequent band is drawn at least as often as any
    // outside it.
    int leastInMost = INT_MAX;
    int mostOutside = INT_MIN;
    for (int number = 1; number <= game().highestNumber; ++number) {
        const int count = statistics.of(number).mainCount;
        if (bands[number - 1] == loto6::FrequencyBand::Most) {
            leastInMost = std::min(leastInMost, count);
        } else {
            mostOutside = std::max(mostOutside, count);
        }
    }
    check(leastInMost >= mostOutside);
}

// Q(a, x) for a and x taken from the input's last bytes: a probability that
// does not grow with x.
void checkGamma(std::string_view bytes)
{
    std::array<std::uint16_t, 3> raw{};
    const std::size_t n = std::min(bytes.size(), sizeof raw);
    std::memcpy(raw.data(), bytes.data() + bytes.size() - n, n);
    const double a = 0.5 + raw[0] / 64.0;
    const double x = raw[1] / 16.0;
    const double further = x + raw[2] / 256.0;
    const double q = loto6::regularizedGammaQ(a, x);
    const double qFurther = loto6::regularizedGammaQ(a, further);
    check(q >= 0 && q <= 1);
    check(qFurther >= 0 && qFurther <= 1);
    check(qFurther <= q + 1e-12);
    check(loto6::regularizedGammaQ(a, 0) == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::vector<std::string> lines = loto6::splitLines(input);
    int span = loto6::kWholeHistory;
    if (!lines.empty()) {
        const std::optional<int> offered = loto6::spanFromText(lines.front());
        span = offered ? *offered
                       : (lines.front().empty() ? 0 : static_cast<unsigned char>(lines.front()[0]));
        lines.erase(lines.begin());
    }
    std::vector<loto6::Draw> draws;
    draws.reserve(lines.size());
    for (const std::string &line : lines) {
        draws.push_back(loto6::drawFromLine(line, game()));
    }

    const loto6::NumberStatistics statistics = loto6::numberStatistics(game(), draws, span);
    checkFigures(draws, span, statistics);
    checkPresentation(statistics);
    checkGamma(input);
    return 0;
}
