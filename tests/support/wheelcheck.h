// A wheel's guarantee checked the plain way, for the tests of the wheels and
// of what shows them: every m of the chosen numbers, every ticket, counted one
// number at a time.
#pragma once

#include <algorithm>
#include <vector>

// How many ways of drawing m of the chosen numbers share fewer than t numbers
// with every ticket (each ticket a container of numbers).
template<typename Tickets>
long long plainlyUncovered(const Tickets &tickets, const std::vector<int> &chosen, int t, int m)
{
    long long uncovered = 0;
    std::vector<bool> pick(chosen.size(), false);
    std::fill(pick.begin(), pick.begin() + m, true);
    do {
        const bool met = std::any_of(tickets.begin(), tickets.end(), [&](const auto &ticket) {
            int shared = 0;
            for (std::size_t i = 0; i < chosen.size(); ++i) {
                shared +=
                    pick[i] && std::find(ticket.begin(), ticket.end(), chosen[i]) != ticket.end();
            }
            return shared >= t;
        });
        uncovered += met ? 0 : 1;
    } while (std::prev_permutation(pick.begin(), pick.end()));
    return uncovered;
}

// Every m of the chosen numbers shares t with some ticket.
template<typename Tickets>
bool guaranteeHolds(const Tickets &tickets, const std::vector<int> &chosen, int t, int m)
{
    return plainlyUncovered(tickets, chosen, t, m) == 0;
}
