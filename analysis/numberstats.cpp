#include "analysis/numberstats.h"

#include "analysis/chisquare.h"
#include "history/draw.h"

#include <algorithm>
#include <numeric>

namespace loto6 {

namespace {

bool isNumber(const NumberStatistics &statistics, int value)
{
    return value >= 1 && value <= static_cast<int>(statistics.numbers.size());
}

// The index, within the span, of each number's latest main appearance so far
// (−1 before the first), kept while the draws are walked oldest first.
struct Walk
{
    std::vector<int> lastSeen;
    explicit Walk(std::size_t numbers) : lastSeen(numbers, -1) {}
};

void countDraw(const Draw &draw, int index, NumberStatistics &statistics, Walk &walk)
{
    for (const int value : draw.main) {
        if (!isNumber(statistics, value) || walk.lastSeen[value - 1] == index) {
            continue;
        }
        NumberFigures &figures = statistics.numbers[value - 1];
        ++figures.mainCount;
        figures.longestGap = std::max(figures.longestGap, index - walk.lastSeen[value - 1] - 1);
        walk.lastSeen[value - 1] = index;
    }
    for (const int bonus : draw.bonus) {
        if (isNumber(statistics, bonus)) {
            ++statistics.numbers[bonus - 1].bonusCount;
        }
    }
}

void closeGaps(NumberStatistics &statistics, const Walk &walk)
{
    for (std::size_t n = 0; n < statistics.numbers.size(); ++n) {
        NumberFigures &figures = statistics.numbers[n];
        figures.drawsSinceLast = statistics.span - 1 - walk.lastSeen[n];
        figures.longestGap = std::max(figures.longestGap, figures.drawsSinceLast);
    }
}

void testUniformity(const Game &game, NumberStatistics &statistics)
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
    statistics.chiSquare = sum * (game.highestNumber - 1) / (game.highestNumber - game.mainNumbers);
    statistics.pValue = chiSquarePValue(statistics.chiSquare, statistics.degreesOfFreedom);
}

// Figures over the newest `span` of `total` draws; fromDraw(first, count)
// calls count(draw) for draw first (from 0) and each one after it, in order.
template<typename FromDraw>
NumberStatistics statisticsOver(const Game &game, std::size_t total, int span, FromDraw fromDraw)
{
    NumberStatistics statistics;
    statistics.span = static_cast<int>(std::min<std::size_t>(total, std::max(span, 0)));
    statistics.expectedCount =
        static_cast<double>(statistics.span) * game.mainNumbers / game.highestNumber;
    statistics.degreesOfFreedom = game.highestNumber - 1;
    statistics.numbers.resize(static_cast<std::size_t>(game.highestNumber));
    for (std::size_t n = 0; n < statistics.numbers.size(); ++n) {
        statistics.numbers[n].number = static_cast<int>(n) + 1;
    }

    Walk walk(statistics.numbers.size());
    int index = 0;
    fromDraw(total - statistics.span,
             [&](const Draw &draw) { countDraw(draw, index++, statistics, walk); });
    closeGaps(statistics, walk);
    testUniformity(game, statistics);
    return statistics;
}

} // namespace

NumberStatistics numberStatistics(const Game &game, std::span<const Draw> draws, int span)
{
    return statisticsOver(game, draws.size(), span, [&draws](std::size_t first, auto count) {
        std::for_each(draws.begin() + static_cast<std::ptrdiff_t>(first), draws.end(), count);
    });
}

std::optional<int> spanFromText(std::string_view text)
{
    if (text == "all") {
        return kWholeHistory;
    }
    for (const int span : kOfferedSpans) {
        // Compares text, so "0100" does not match 100, and the whole history is asked for only as
        // "all".
        if (span != kWholeHistory && text == std::to_string(span)) {
            return span;
        }
    }
    return std::nullopt;
}

std::vector<FrequencyBand> frequencyBands(const NumberStatistics &statistics, int bandSize)
{
    const int count = static_cast<int>(statistics.numbers.size());
    std::vector<int> ranked(statistics.numbers.size());
    std::iota(ranked.begin(), ranked.end(), 0);
    std::stable_sort(ranked.begin(), ranked.end(), [&statistics](int left, int right) {
        return statistics.numbers[left].mainCount > statistics.numbers[right].mainCount;
    });
    std::vector<FrequencyBand> bands(statistics.numbers.size(), FrequencyBand::Middle);
    const int size = std::clamp(bandSize, 0, count / 2);
    for (int r = 0; r < size; ++r) {
        bands[ranked[r]] = FrequencyBand::Most;
        bands[ranked[count - 1 - r]] = FrequencyBand::Least;
    }
    return bands;
}

} // namespace loto6
