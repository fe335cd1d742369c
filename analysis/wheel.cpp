#include "analysis/wheel.h"

#include "analysis/baseline.h"
#include "analysis/payout.h"
#include "analysis/subsetrank.h"
#include "history/game.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>

namespace loto6 {

namespace {

constexpr int kMinMatch = 2;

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
        forEachSubset(kWheelTicketSize, cell.t, [&](std::uint32_t pattern) {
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

std::string wheelCellError(const WheelCell &cell)
{
    if (cell.v < kWheelMinNumbers || cell.v > kWheelMaxNumbers) {
        return "選ぶ数字は7個から24個です";
    }
    if (cell.t < kMinMatch || cell.t > kWheelTicketSize) {
        return "一致数は2から6です";
    }
    if (cell.m < cell.t || cell.m > kWheelTicketSize) {
        return "当たる個数は一致数から6です";
    }
    return {};
}

std::string chosenNumbersError(const Game &game, const std::vector<int> &numbers)
{
    for (const int number : numbers) {
        if (number < 1 || number > game.highestNumber) {
            return "数字は1から" + std::to_string(game.highestNumber) + "です";
        }
    }
    if (std::set<int>(numbers.begin(), numbers.end()).size() != numbers.size()) {
        return "同じ数字が二度あります";
    }
    const auto count = static_cast<int>(numbers.size());
    if (count < kWheelMinNumbers || count > kWheelMaxNumbers) {
        return "選ぶ数字は7個から24個です";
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
    if (!wheelCellError(cell).empty()) {
        return false;
    }
    const bool wellFormed = std::all_of(tickets.begin(), tickets.end(), [&](TicketMask ticket) {
        return std::popcount(ticket) == kWheelTicketSize && (ticket & ~allPositions(cell.v)) == 0;
    });
    return wellFormed && uncoveredCount(cell, tickets) == 0;
}

std::vector<TicketMask> fullWheel(int v)
{
    std::vector<TicketMask> tickets;
    tickets.reserve(static_cast<std::size_t>(binomial(v, kWheelTicketSize)));
    forEachSubset(v, kWheelTicketSize, [&](std::uint32_t mask) { tickets.push_back(mask); });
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
        Ticket ticket(kNumbersPerTicket);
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

std::string guaranteeShort(const WheelCell &cell)
{
    return "保証 " + std::to_string(cell.m) + "個当たれば" + std::to_string(cell.t) + "個一致";
}

std::string guaranteeSentence(const WheelCell &cell)
{
    return "選んだ" + std::to_string(cell.v) + "個のうち" + std::to_string(cell.m) +
           "個が本数字に出れば、どれか1口で" + std::to_string(cell.t) + "個以上一致";
}

std::string wheelSummaryLine(const Game &game, const WheelCell &cell, std::size_t ticketCount)
{
    return "口数 " + std::to_string(ticketCount) + "\t購入額 " +
           std::to_string(static_cast<std::int64_t>(ticketCount) * game.ticketPriceYen) + "円\t" +
           guaranteeShort(cell);
}

} // namespace loto6
