#include "history/drawdetails.h"

#include <cstdio>

namespace loto6 {

std::optional<std::int64_t> DrawDetails::prizeOf(int tierIndex) const
{
    if (tierIndex < 0 || tierIndex >= static_cast<int>(kMostTiers)) {
        return std::nullopt;
    }
    const auto k = static_cast<std::size_t>(tierIndex);
    const Amount &prize = prizes[k];
    // Without the winners, a prize of 0 is the table's mark of nobody winning.
    const bool nobodyWon = winners[k] ? *winners[k] == 0 : prize == 0;
    return nobodyWon ? std::nullopt : prize;
}

const DrawDetails *detailsOf(const DetailsByDraw &details, int drawNumber)
{
    if (drawNumber < 1 || static_cast<std::size_t>(drawNumber) > details.size()) {
        return nullptr;
    }
    const std::optional<DrawDetails> &found = details[static_cast<std::size_t>(drawNumber) - 1];
    return found ? &*found : nullptr;
}

std::string isoDate(const DrawDate &date)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", date.year, date.month, date.day);
    return text.data();
}

} // namespace loto6
