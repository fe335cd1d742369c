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

TargetDraw::TargetDraw(const Game &game, const Draw &draw) : m_game(game), m_draw(draw)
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

int TargetDraw::countBelow(NumberKind kind, int below) const
{
    const int c = std::clamp(below, 0, m_game.highestNumber + 1);
    return m_below[kindIndex(kind)][c];
}

const TargetDraw::Tail &TargetDraw::tail(int removedMain, int removedBonus, int removedOther,
                                         int chosen) const
{
    assert(removedMain >= 0 && removedMain <= 4 && removedBonus >= 0 && removedBonus <= 1 &&
           removedOther >= 0 && removedOther <= 4 && chosen >= 3 && chosen <= 5);
    std::unique_ptr<Tail> &slot =
        m_tails[(((removedMain * 2) + removedBonus) * 5 + removedOther) * 3 + chosen - 3];
    if (slot) {
        return *slot;
    }
    slot = std::make_unique<Tail>();
    Tail &tail = *slot;
    const int others = chosen - 1; // the chosen below the largest
    // Summed from the top: tail[c] adds the ways whose largest is c + 1.
    for (int c = m_game.highestNumber - 1; c >= 0; --c) {
        const int largest = c + 1;
        const int mains = countBelow(NumberKind::Main, largest) - removedMain;
        const int bonus = countBelow(NumberKind::Bonus, largest) - removedBonus;
        const int rest = countBelow(NumberKind::Other, largest) - removedOther;
        for (int h = 0; h <= others; ++h) {
            for (int b = 0; b <= 1 && h + b <= others; ++b) {
                tail[c][h][b] = tail[c + 1][h][b] + binomialChance(mains, h) *
                                                        binomialChance(bonus, b) *
                                                        binomialChance(rest, others - h - b);
            }
        }
    }
    return tail;
}

} // namespace loto6
