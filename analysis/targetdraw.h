// One target draw of the back-test as the exact computations see it: what
// kind of number each field value is for that draw, how many numbers of
// each kind lie below a threshold, and, built on first use, the tail counts
// that the cycle method's exact chances need. One object serves all rows of
// one target on one thread; it is not shared between threads.
#pragma once

#include "history/draw.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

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

    // tail(key)[c][h][bonus shown]: see tail().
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
    int countBelow(NumberKind kind, int below) const
    {
        const int c = std::clamp(below, 0, m_game.highestNumber + 1);
        return m_below[static_cast<std::size_t>(kind)][static_cast<std::size_t>(c)];
    }
    int count(NumberKind kind) const { return countBelow(kind, m_game.highestNumber + 1); }

    // Which tail: the game's numbers less a set of removed ones (so many of
    // each kind, all below the smallest L asked for), `left` of them left
    // out from the top with `carriedOver` removed numbers above them all.
    struct TailKey
    {
        int removedMain = 0;  // 0 to 4
        int removedBonus = 0; // 0 to b
        int removedOther = 0; // 0 to 4
        int shown = 0;        // k − 4 to k + b − 3
        int left = 1;         // 1 to b
        int carriedOver = 0;  // 0 to b − left
    };
    // How many ways there are to choose `left` + `shown` of the numbers whose
    // smallest left out, L, lies above c, the others left out above L and
    // the shown below it holding h main numbers and no bonus number (0) or
    // some (1), as tail(key)[c][h][0 or 1]. Built for every c on first use.
    const Tail &tail(const TailKey &key) const
    {
        std::unique_ptr<Tail> &slot = m_tails[tailSlot(key)];
        return slot ? *slot : buildTail(key, slot);
    }

private:
    const Game &m_game;
    Draw m_draw;
    std::array<NumberKind, kValues> m_kinds{};
    // m_below[kind][c]: numbers 1 to c - 1 of that kind, c from 0 to N + 1.
    std::array<std::array<int, kMostNumbers + 2>, 3> m_below{};
    std::size_t tailSlot(const TailKey &key) const
    {
        const int b = m_game.bonusNumbers;
        const int slot =
            ((((key.removedMain * (b + 1) + key.removedBonus) * 5 + key.removedOther) * (b + 2) +
              key.shown - (m_game.mainNumbers - 4)) *
                 b +
             key.left - 1) *
                b +
            key.carriedOver;
        return static_cast<std::size_t>(slot);
    }
    const Tail &buildTail(const TailKey &key, std::unique_ptr<Tail> &slot) const;

    // One for each key, built on first use.
    mutable std::vector<std::unique_ptr<Tail>> m_tails;
};

} // namespace loto6
