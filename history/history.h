// A history as numbers: every stored draw, oldest first, each of the game's
// shape. The record text is read into draws once (history/draw.h); the
// methods, the analyses and the windows work on this form and never on the
// text. The methods see a window of the newest draws, as a view.
#pragma once

#include "history/draw.h"

#include <cstddef>
#include <span>
#include <vector>

namespace loto6 {

class HistoryListing;

// The most draws the methods look back on: the newest this many.
inline constexpr std::size_t kMethodWindow = 601;

// The newest kMethodWindow of these draws (all of them when there are fewer).
std::span<const Draw> methodWindow(std::span<const Draw> draws);

class History
{
public:
    explicit History(const Game &game, std::vector<Draw> draws = {});
    // Every line of the listing, read as a draw.
    static History of(const HistoryListing &listing, const Game &game);

    const Game &game() const { return *m_game; }
    std::span<const Draw> draws() const { return m_draws; }
    std::size_t size() const { return m_draws.size(); }
    bool empty() const { return m_draws.empty(); }
    // How many draws are stored, as an int (at most one below the largest).
    int drawCount() const;
    // The draw number the next saved draw gets: one past the stored draws.
    int nextDrawNumber() const { return drawCount() + 1; }

    // What the methods look back on (methodWindow of every draw), and whether
    // older draws than that are stored.
    std::span<const Draw> window() const { return methodWindow(m_draws); }
    bool outgrewWindow() const { return m_draws.size() > kMethodWindow; }

private:
    const Game *m_game = nullptr;
    std::vector<Draw> m_draws;
};

} // namespace loto6
