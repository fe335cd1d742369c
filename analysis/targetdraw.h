// One target draw of the back-test as the exact computations see it: what
// kind of number each field value is for that draw, how many numbers of
// each kind lie below a threshold, and, built on first use, the tail counts
// that the cycle method's exact chances need. One object serves all rows of
// one target on one thread; it is not shared between threads.
#pragma once

#include "history/draw.h"

#include <array>
#include <memory>

namespace loto6 {

enum class NumberKind
{
    Other,
    Main, // among the draw's main numbers (so it counts as a hit)
    Bonus // the bonus number and not a main number
};

namespace detail {
// C(n, k) for n from −(kMostMainNumbers + 1) to kMostNumbers (row n − kLowestN)
// and k from 0 to kMostMainNumbers; 0 for n < k.
inline constexpr int kLowestN = -static_cast<int>(kMostMainNumbers) - 1;
using BinomialTable =
    std::array<std::array<double, kMostMainNumbers + 1>, kMostNumbers - kLowestN + 1>;
constexpr BinomialTable makeBinomials()
{
    BinomialTable table{};
    for (int n = 0; n <= kMostNumbers; ++n) {
        auto &row = table[static_cast<std::size_t>(n - kLowestN)];
        const auto &above = table[static_cast<std::size_t>(n - 1 - kLowestN)];
        row[0] = 1.0;
        for (std::size_t k = 1; k < row.size(); ++k) {
            row[k] = n == 0 ? 0.0 : above[k - 1] + above[k];
        }
    }
    return table;
}
inline constexpr BinomialTable kBinomials = makeBinomials();
} // namespace detail

// C(n, k) as a double, for n from kLowestN to kMostNumbers and k from 0 to
// kMostMainNumbers; 0 when n < k (so for every negative n). The exact chances use it in their inner
// loops.
inline double binomialChance(int n, int k)
{
    return detail::kBinomials[static_cast<std::size_t>(n - detail::kLowestN)]
                             [static_cast<std::size_t>(k)];
}

class TargetDraw
{
public:
    // Field values read from a record: 0 to 99.
    static constexpr int kValues = 100;

    // tail(...)[c][h][b]: see tail().
    using Tail = std::array<std::array<std::array<double, 2>, kMostMainNumbers>, kMostNumbers + 1>;

    TargetDraw(const Game &game, const Draw &draw);
    ~TargetDraw();
    TargetDraw(const TargetDraw &) = delete;
    TargetDraw &operator=(const TargetDraw &) = delete;

    const Game &game() const { return m_game; }
    const Draw &draw() const { return m_draw; }

    // Main when a ticket holding the value scores a hit for it, Bonus when it
    // is the bonus number that is not a main number; values outside 0 to 99
    // are Other.
    NumberKind kind(int value) const
    {
        return value >= 0 && value < kValues ? m_kinds[static_cast<std::size_t>(value)]
                                             : NumberKind::Other;
    }

    // How many of the game's numbers that lie below `below` are of that kind.
    int countBelow(NumberKind kind, int below) const;
    int count(NumberKind kind) const { return countBelow(kind, m_game.highestNumber + 1); }

    // The game's numbers less a set of removed ones (main, bonus and other
    // removed of each kind, all of them at most c): how many ways there are
    // to choose `chosen` of them whose largest lies above c and whose others
    // hold h main numbers and b bonus numbers, as tail(...)[c][h][b]. Built
    // for every c on first use. removedMain and removedOther 0 to 4,
    // removedBonus 0 or 1, chosen 3 to 5.
    const Tail &tail(int removedMain, int removedBonus, int removedOther, int chosen) const;

private:
    const Game &m_game;
    Draw m_draw;
    std::array<NumberKind, kValues> m_kinds{};
    // m_below[kind][c]: numbers 1 to c - 1 of that kind, c from 0 to N + 1.
    std::array<std::array<int, kMostNumbers + 2>, 3> m_below{};
    // One per removedMain (5), removedBonus (2), removedOther (5) and chosen (3).
    mutable std::array<std::unique_ptr<Tail>, std::size_t{5} * 2 * 5 * 3> m_tails;
};

} // namespace loto6
