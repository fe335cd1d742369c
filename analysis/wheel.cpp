#include "analysis/wheel.h"

#include "analysis/baseline.h"
#include "analysis/subsetrank.h"
#include "history/game.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>

namespace loto6 {

namespace {

const SubsetRank &ranks()
{
    static const SubsetRank table;
    return table;
}

std::uint32_t allPositions(int v)
{
    return v >= 32 ? ~0U : (1U << v) - 1U;
}

// Calls visit(mask) for every k-subset of the positions 0..n-1.
template<typename Visit> void forEachSubset(int n, int k, Visit &&visit)
{
    if (k == 0) {
        visit(0U);
        return;
    }
    const std::uint32_t end = 1U << n;
    for (std::uint32_t mask = (1U << k) - 1U; mask < end; mask = nextSameBits(mask)) {
        visit(mask);
    }
}

// Marks every t-subset that lies inside some ticket.
std::vector<char> markedTSubsets(const WheelCell &cell, const std::vector<TicketMask> &tickets)
{
    std::vector<char> marked(static_cast<std::size_t>(binomial(cell.v, cell.t)), 0);
    for (const TicketMask ticket : tickets) {
        forEachSubset(cell.k, cell.t, [&](std::uint32_t pattern) {
            marked[ranks().rank(spreadBits(pattern, ticket))] = 1;
        });
    }
    return marked;
}

} // namespace

bool positionsBefore(TicketMask a, TicketMask b)
{
    const TicketMask differ = a ^ b;
    return (a & differ & (~differ + 1)) != 0;
}

WheelProblem wheelCellProblem(const WheelCell &cell)
{
    if (cell.k < kWheelMinMatch || cell.k > static_cast<int>(kMostMainNumbers)) {
        return {WheelFault::TicketSize, kWheelMinMatch, static_cast<int>(kMostMainNumbers)};
    }
    if (cell.v < fewestWheelNumbers(cell.k) || cell.v > kWheelMaxNumbers) {
        return {WheelFault::ChosenCount, fewestWheelNumbers(cell.k), kWheelMaxNumbers};
    }
    if (cell.t < kWheelMinMatch || cell.t > cell.k) {
        return {WheelFault::Match, kWheelMinMatch, cell.k};
    }
    if (cell.m < cell.t || cell.m > cell.k) {
        return {WheelFault::IfDrawn, cell.t, cell.k};
    }
    return {};
}

WheelProblem chosenNumbersProblem(const Game &game, const std::vector<int> &numbers)
{
    for (const int number : numbers) {
        if (number < 1 || number > game.highestNumber) {
            return {WheelFault::OutOfRange, 1, game.highestNumber};
        }
    }
    if (std::set<int>(numbers.begin(), numbers.end()).size() != numbers.size()) {
        return {WheelFault::Repeated, 0, 0};
    }
    const auto count = static_cast<int>(numbers.size());
    const int fewest = fewestWheelNumbers(game.ticketNumbers());
    if (count < fewest || count > kWheelMaxNumbers) {
        return {WheelFault::ChosenCount, fewest, kWheelMaxNumbers};
    }
    return {};
}

long long uncoveredCount(const WheelCell &cell, const std::vector<TicketMask> &tickets)
{
    const std::vector<char> marked = markedTSubsets(cell, tickets);
    long long uncovered = 0;
    forEachSubset(cell.v, cell.m, [&](std::uint32_t subset) {
        bool met = false;
        forEachSubset(cell.m, cell.t, [&](std::uint32_t pattern) {
            met = met || marked[ranks().rank(spreadBits(pattern, subset))] != 0;
        });
        uncovered += met ? 0 : 1;
    });
    return uncovered;
}

bool guaranteeHolds(const WheelCell &cell, const std::vector<TicketMask> &tickets)
{
    if (!wheelCellProblem(cell).ok()) {
        return false;
    }
    const bool wellFormed = std::all_of(tickets.begin(), tickets.end(), [&](TicketMask ticket) {
        return std::popcount(ticket) == cell.k && (ticket & ~allPositions(cell.v)) == 0;
    });
    return wellFormed && uncoveredCount(cell, tickets) == 0;
}

std::vector<TicketMask> fullWheel(const WheelCell &cell)
{
    std::vector<TicketMask> tickets;
    tickets.reserve(static_cast<std::size_t>(binomial(cell.v, cell.k)));
    forEachSubset(cell.v, cell.k, [&](std::uint32_t mask) { tickets.push_back(mask); });
    std::sort(tickets.begin(), tickets.end(), positionsBefore);
    return tickets;
}

std::vector<Ticket> wheelTickets(const std::vector<TicketMask> &tickets,
                                 const std::vector<int> &chosen)
{
    std::vector<int> sorted = chosen;
    std::sort(sorted.begin(), sorted.end());
    std::vector<TicketMask> ordered = tickets;
    std::sort(ordered.begin(), ordered.end(), positionsBefore);
    std::vector<Ticket> out;
    out.reserve(ordered.size());
    for (TicketMask mask : ordered) {
        Ticket ticket(static_cast<std::size_t>(std::popcount(mask)));
        for (int &number : ticket) {
            number = sorted.at(static_cast<std::size_t>(std::countr_zero(mask)));
            mask &= mask - 1;
        }
        out.push_back(ticket);
    }
    return out;
}

Fraction guaranteeChance(const Game &game, const WheelCell &cell)
{
    const int pool = game.highestNumber;
    const int drawn = game.mainNumbers;
    long long favourable = 0;
    for (int j = cell.m; j <= drawn; ++j) {
        favourable += binomial(cell.v, j) * binomial(pool - cell.v, drawn - j);
    }
    const long long all = binomial(pool, drawn);
    const long long common = std::gcd(favourable, all);
    return {favourable / common, all / common};
}

} // namespace loto6
