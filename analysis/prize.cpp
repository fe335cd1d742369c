#include "analysis/prize.h"

#include "history/draw.h"

#include <algorithm>

namespace loto6 {

int countHits(const Ticket &numbers, const Draw &draw)
{
    return static_cast<int>(
        std::count_if(numbers.begin(), numbers.end(), [&draw](int n) { return draw.contains(n); }));
}

Tier tierOf(const Ticket &numbers, const Draw &draw)
{
    switch (countHits(numbers, draw)) {
    case 6:
        return Tier::First;
    case 5: {
        const bool bonusLeftOver = std::any_of(numbers.begin(), numbers.end(), [&draw](int n) {
            return n == draw.bonus && !draw.contains(n);
        });
        return bonusLeftOver ? Tier::Second : Tier::Third;
    }
    case 4:
        return Tier::Fourth;
    case 3:
        return Tier::Fifth;
    default:
        return Tier::None;
    }
}

std::string_view tierName(Tier tier)
{
    switch (tier) {
    case Tier::First:
        return "1等";
    case Tier::Second:
        return "2等";
    case Tier::Third:
        return "3等";
    case Tier::Fourth:
        return "4等";
    case Tier::Fifth:
        return "5等";
    case Tier::None:
        break;
    }
    return "はずれ";
}

} // namespace loto6
