#include "history/history.h"

#include "history/historylisting.h"

#include <algorithm>
#include <limits>

namespace loto6 {

std::span<const Draw> methodWindow(std::span<const Draw> draws)
{
    return draws.last(std::min(draws.size(), kMethodWindow));
}

History::History(const Game &game, std::vector<Draw> draws)
    : m_game(&game), m_draws(std::move(draws))
{
}

History History::of(const HistoryListing &listing, const Game &game)
{
    return History(game, drawsOf(listing, game));
}

int History::drawCount() const
{
    // One less than the largest, so that the next draw number is an int too.
    constexpr std::size_t kLargest = std::numeric_limits<int>::max() - 1;
    return static_cast<int>(std::min(m_draws.size(), kLargest));
}

} // namespace loto6
