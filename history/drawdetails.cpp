#include "history/drawdetails.h"

#include <cstdio>

namespace loto6 {

std::optional<std::int64_t> DrawDetails::prizeOf(int tierIndex) const
{
    if (tierIndex < 0 || tierIndex >= static_cast<int>(kMostTiers)) {
        return std::nullopt;
    }
    const auto k = static_cast<std::size_t>(tierIndex);
    return winners[k] > 0 ? std::optional<std::int64_t>(prizes[k]) : std::nullopt;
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
