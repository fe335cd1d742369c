#include "analysis/targetdraw.h"

#include "analysis/prize.h"

#include <algorithm>
#include <cassert>

namespace loto6 {

namespace {

int kindIndex(NumberKind kind)
{
    return static_cast<int>(kind);
}

} // namespace

TargetDraw::TargetDraw(const Game &game, const Draw &draw)
    : m_game(game), m_draw(draw),
      m_tails(
          std::size_t{5} * static_cast<std::size_t>(game.bonusNumbers + 1) * 5 *
          static_cast<std::size_t>((game.bonusNumbers + 2) * game.bonusNumbers * game.bonusNumbers))
{
    for (int value = 0; value < kValues; ++value) {
        m_kinds[value] = draw.contains(value)         ? NumberKind::Main
                         : draw.bonus.contains(value) ? NumberKind::Bonus
                                                      : NumberKind::Other;
    }
    for (int c = 1; c <= m_game.highestNumber + 1; ++c) {
        for (auto &below : m_below) {
            below[c] = below[c - 1];
        }
        if (c >= 2) {
            ++m_below[kindIndex(m_kinds[c - 1])][c];
        }
    }
}

TargetDraw::~TargetDraw() = default;

const TargetDraw::Tail &TargetDraw::buildTail(const TailKey &key, std::unique_ptr<Tail> &slot) const
{
    [[maybe_unused]] const int b = m_game.bonusNumbers;
    assert(key.removedMain >= 0 && key.removedMain <= 4 && key.removedBonus >= 0 &&
           key.removedBonus <= b && key.removedOther >= 0 && key.removedOther <= 4 &&
           key.shown >= m_game.mainNumbers - 4 && key.shown <= m_game.mainNumbers + b - 3 &&
           key.left >= 1 && key.left <= b && key.carriedOver >= 0 &&
           key.carriedOver <= b - key.left);
    slot = std::make_unique<Tail>();
    Tail &tail = *slot;
    const int highest = m_game.highestNumber;
    // Summed from the top: tail[c] adds the ways whose smallest left out is c + 1.
    for (int c = highest - 1; c >= 0; --c) {
        const int smallestLeft = c + 1;
        const double above = binomialChance(highest - smallestLeft - key.carriedOver, key.left - 1);
        const int mains = countBelow(NumberKind::Main, smallestLeft) - key.removedMain;
        const int bonus = countBelow(NumberKind::Bonus, smallestLeft) - key.removedBonus;
        const int rest = countBelow(NumberKind::Other, smallestLeft) - key.removedOther;
        for (int h = 0; h <= key.shown; ++h) {
            // No bonus number among those shown, then one or more.
            tail[c][h][0] = tail[c + 1][h][0] + above * binomialChance(mains, h) *
                                                    binomialChance(bonus, 0) *
                                                    binomialChance(rest, key.shown - h);
            double ways = 0.0;
            for (int b = 1; b <= m_game.bonusNumbers && h + b <= key.shown; ++b) {
                ways += binomialChance(mains, h) * binomialChance(bonus, b) *
                        binomialChance(rest, key.shown - h - b);
            }
            tail[c][h][1] = tail[c + 1][h][1] + above * ways;
        }
    }
    return tail;
}

} // namespace loto6
