#include "analysis/numberstats.h"

#include "analysis/chisquare.h"
#include "history/draw.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace loto6 {

namespace {

// Decimal text with that many decimals and a point whatever the locale.
std::string fixed(double value, int decimals)
{
    std::array<char, 64> text{};
    char *const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::fixed, decimals)
                          .ptr;
    return {text.data(), end};
}

bool isNumber(int value)
{
    return value >= 1 && value <= kHighestNumber;
}

// The index, within the span, of each number's latest main appearance so far
// (−1 before the first), kept while the draws are walked oldest first.
struct Walk
{
    std::array<int, kHighestNumber> lastSeen{};
    Walk() { lastSeen.fill(-1); }
};

void countDraw(const Draw &draw, int index, NumberStatistics &statistics, Walk &walk)
{
    for (const int value : draw.main) {
        if (!isNumber(value) || walk.lastSeen[value - 1] == index) {
            continue;
        }
        NumberFigures &figures = statistics.numbers[value - 1];
        ++figures.mainCount;
        figures.longestGap = std::max(figures.longestGap, index - walk.lastSeen[value - 1] - 1);
        walk.lastSeen[value - 1] = index;
    }
    for (const int bonus : draw.bonus) {
        if (isNumber(bonus)) {
            ++statistics.numbers[bonus - 1].bonusCount;
        }
    }
}

void closeGaps(NumberStatistics &statistics, const Walk &walk)
{
    for (int n = 0; n < kHighestNumber; ++n) {
        NumberFigures &figures = statistics.numbers[n];
        figures.drawsSinceLast = statistics.span - 1 - walk.lastSeen[n];
        figures.longestGap = std::max(figures.longestGap, figures.drawsSinceLast);
    }
}

void testUniformity(NumberStatistics &statistics)
{
    if (statistics.span == 0) {
        return;
    }
    double sum = 0.0;
    for (const NumberFigures &figures : statistics.numbers) {
        const double deviation = figures.mainCount - statistics.expectedCount;
        sum += deviation * deviation / statistics.expectedCount;
    }
    statistics.pearson = sum;
    statistics.chiSquare = sum * kChiSquareScale;
    statistics.pValue = chiSquarePValue(statistics.chiSquare, kChiSquareDegreesOfFreedom);
}

// Figures over the newest `span` of `total` draws; fromDraw(first, count)
// calls count(draw) for draw first (from 0) and each one after it, in order.
template<typename FromDraw>
NumberStatistics statisticsOver(std::size_t total, int span, FromDraw fromDraw)
{
    NumberStatistics statistics;
    statistics.span = static_cast<int>(std::min<std::size_t>(total, std::max(span, 0)));
    statistics.expectedCount = static_cast<double>(statistics.span) * kMainNumbers / kHighestNumber;
    for (int n = 0; n < kHighestNumber; ++n) {
        statistics.numbers[n].number = n + 1;
    }

    Walk walk;
    int index = 0;
    fromDraw(total - statistics.span,
             [&](const Draw &draw) { countDraw(draw, index++, statistics, walk); });
    closeGaps(statistics, walk);
    testUniformity(statistics);
    return statistics;
}

} // namespace

NumberStatistics numberStatistics(std::span<const Draw> draws, int span)
{
    return statisticsOver(draws.size(), span, [&draws](std::size_t first, auto count) {
        std::for_each(draws.begin() + static_cast<std::ptrdiff_t>(first), draws.end(), count);
    });
}

std::optional<int> spanFromText(std::string_view text)
{
    if (text == "all") {
        return kWholeHistory;
    }
    for (const int span : kOfferedSpans) {
        if (span != kWholeHistory && text == std::to_string(span)) {
            return span;
        }
    }
    return std::nullopt;
}

std::array<FrequencyBand, kHighestNumber> frequencyBands(const NumberStatistics &statistics,
                                                         int bandSize)
{
    std::array<int, kHighestNumber> ranked{};
    std::iota(ranked.begin(), ranked.end(), 0);
    std::stable_sort(ranked.begin(), ranked.end(), [&statistics](int left, int right) {
        return statistics.numbers[left].mainCount > statistics.numbers[right].mainCount;
    });
    std::array<FrequencyBand, kHighestNumber> bands{};
    bands.fill(FrequencyBand::Middle);
    const int size = std::clamp(bandSize, 0, kHighestNumber / 2);
    for (int r = 0; r < size; ++r) {
        bands[ranked[r]] = FrequencyBand::Most;
        bands[ranked[kHighestNumber - 1 - r]] = FrequencyBand::Least;
    }
    return bands;
}

std::string statisticsReport(const NumberStatistics &statistics)
{
    const std::string expected = fixed(statistics.expectedCount, 2);
    std::string report = "数字\t本数字\tボーナス\t期待回数\t前回から\t最長間隔\n";
    for (const NumberFigures &figures : statistics.numbers) {
        report += std::to_string(figures.number) + '\t' + std::to_string(figures.mainCount) + '\t' +
                  std::to_string(figures.bonusCount) + '\t' + expected + '\t' +
                  std::to_string(figures.drawsSinceLast) + '\t' +
                  std::to_string(figures.longestGap) + '\n';
    }
    report += "カイ二乗\t" + fixed(statistics.chiSquare, 2) + "\t自由度 " +
              std::to_string(kChiSquareDegreesOfFreedom) + "\tp\t" + fixed(statistics.pValue, 4) +
              '\n';
    return report;
}

} // namespace loto6
