// How often and how recently each of the game's numbers 1 to N was drawn
// over a span of the newest draws. These are descriptive figures only: every
// number has the same chance, k/N, in every draw.
//
// Within a span of n draws, numbered 1 (oldest) to n (newest):
//   mainCount       draws in which the number is one of the k main numbers
//                   (a number stored twice in one hand-edited line counts once)
//   bonusCount      draws in which it is a bonus number
//   drawsSinceLast  draws after the newest one that has it as a main number:
//                   0 when the newest draw has it, n when no draw of the span has it
//   longestGap      the longest run of consecutive draws of the span without it
//                   as a main number, the runs before its first and after its last
//                   appearance included: 0 when every draw has it, n when none has.
//                   So longestGap >= drawsSinceLast always.
// The chi-square test starts from Pearson's X² = Σ (mainCount − expected)² /
// expected over the N numbers with expected = n × k/N. The k numbers of one
// draw are distinct, so each count varies with k/N × (N − k)/N per draw
// rather than k/N, and under uniformity X² averages N − k, not N − 1. The
// statistic reported is therefore X² × (N − 1)/(N − k), read against N − 1
// degrees of freedom: its mean and variance are then those of that
// chi-square.
#pragma once

#include "history/drawhistory.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace loto6 {

struct Draw;

// A span longer than the history is the whole history.
inline constexpr int kWholeHistory = std::numeric_limits<int>::max();
// The spans offered to the user, shortest first.
inline constexpr std::array<int, 4> kOfferedSpans{50, 100, 601, kWholeHistory};

struct NumberFigures
{
    int number = 0;
    int mainCount = 0;
    int bonusCount = 0;
    int drawsSinceLast = 0;
    int longestGap = 0;
};

struct NumberStatistics
{
    int span = 0; // draws counted: the requested span or the whole history, if shorter
    double expectedCount = 0.0;
    std::vector<NumberFigures> numbers; // one for each number 1 to N of the game
    int degreesOfFreedom = 0;           // N − 1
    double pearson = 0.0;               // X²
    // X² × (N − 1)/(N − k): a draw's k main numbers differ, and so scaled X²
    // has the chi-square's mean when every number is equally likely.
    double chiSquare = 0.0;
    double pValue = 1.0;

    const NumberFigures &of(int number) const { return numbers.at(number - 1); }
};

// Figures over the newest span draws of draws (oldest first). Numbers outside
// the game's 1 to N are not counted. An empty span gives zeros, chi-square 0
// and p 1.
NumberStatistics numberStatistics(const Game &game, std::span<const Draw> draws,
                                  int span = kWholeHistory);

// "50", "100", "601" or "all".
std::optional<int> spanFromText(std::string_view text);

enum class FrequencyBand
{
    Most,
    Middle,
    Least
};

// By main count: the bandSize numbers drawn most often and the bandSize drawn
// least often; among equal counts the smaller number ranks as the more
// frequent. Indexed by number − 1.
std::vector<FrequencyBand> frequencyBands(const NumberStatistics &statistics, int bandSize = 10);

} // namespace loto6
