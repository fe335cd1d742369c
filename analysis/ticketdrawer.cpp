#include "analysis/ticketdrawer.h"

#include "analysis/ticketrules.h"
#include "predict/randomsource.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <span>
#include <unordered_set>

namespace loto6 {

namespace {

Ticket ticketOf(std::uint64_t mask)
{
    Ticket ticket;
    for (; mask != 0; mask &= mask - 1) {
        ticket.push_back(std::countr_zero(mask));
    }
    return ticket;
}

// Partial Fisher-Yates: the first `count` entries become a uniform choice of
// `count` different ones, in random order.
template<typename T> void chooseFirst(std::vector<T> &items, int count, RandomSource &random)
{
    const int size = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int j = i + scaledIndex(random.next(), size - i, 0);
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
}

std::vector<Ticket> drawUntilEnough(const TicketFilter &filter, int count, RandomSource &random)
{
    return collectPassing(filter, count, std::numeric_limits<int>::max(),
                          [&filter, &random] { return randomCombination(filter.game(), random); });
}

} // namespace

Ticket randomCombination(const Game &game, RandomSource &random)
{
    std::vector<int> numbers(static_cast<std::size_t>(game.highestNumber));
    std::iota(numbers.begin(), numbers.end(), 1);
    const int count = game.ticketNumbers();
    chooseFirst(numbers, count, random);
    Ticket ticket(std::span<const int>(numbers).first(static_cast<std::size_t>(count)));
    std::sort(ticket.begin(), ticket.end());
    return ticket;
}

TicketDrawer::TicketDrawer(const TicketFilter &filter, std::uint64_t listLimit)
    : m_filter(filter), m_remaining(filter.count()), m_isListed(m_remaining <= listLimit)
{
    if (m_isListed) {
        m_listed = filter.passing(m_remaining);
    }
}

TicketDraw TicketDrawer::draw(int count, RandomSource &random) const
{
    TicketDraw result;
    result.remaining = m_remaining;
    if (m_remaining == 0) {
        result.outcome = DrawOutcome::NoneLeft;
        return result;
    }
    if (count < 0 || static_cast<std::uint64_t>(count) > m_remaining) {
        result.outcome = DrawOutcome::TooFew;
        return result;
    }
    result.outcome = DrawOutcome::Drawn;
    if (!m_isListed) {
        result.tickets = drawUntilEnough(m_filter, count, random);
        return result;
    }
    std::vector<std::uint64_t> masks = m_listed;
    chooseFirst(masks, count, random);
    std::transform(masks.begin(), masks.begin() + count, std::back_inserter(result.tickets),
                   ticketOf);
    return result;
}

TicketDraw drawTickets(const TicketFilter &filter, int count, RandomSource &random,
                       std::uint64_t listLimit)
{
    return TicketDrawer(filter, listLimit).draw(count, random);
}

std::vector<Ticket> collectPassing(const TicketFilter &filter, int count, int tries,
                                   const std::function<Ticket()> &next)
{
    std::vector<Ticket> tickets;
    std::unordered_set<std::uint64_t> seen;
    for (int i = 0; i < tries && static_cast<int>(tickets.size()) < count; ++i) {
        Ticket ticket = next();
        std::sort(ticket.begin(), ticket.end());
        if (filter.passes(ticket) && seen.insert(ticketMask(ticket)).second) {
            tickets.push_back(ticket);
        }
    }
    return tickets;
}

} // namespace loto6
