#include "analysis/payout.h"

#include "history/drawdetails.h"

namespace loto6 {

namespace {

std::string groupedDigits(unsigned long long value)
{
    std::string digits = std::to_string(value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return digits;
}

// Without overflow for the most negative value.
unsigned long long magnitude(long long yen)
{
    return yen < 0 ? 0ULL - static_cast<unsigned long long>(yen)
                   : static_cast<unsigned long long>(yen);
}

} // namespace

Payout payoutOf(Tier tier, const DrawDetails *details)
{
    if (tier == Tier::None) {
        return {};
    }
    const std::optional<std::int64_t> prize =
        details == nullptr ? std::nullopt : details->prizeOf(static_cast<int>(tier) - 1);
    if (!prize) {
        return {Payout::Kind::Unknown, 0};
    }
    return {Payout::Kind::Paid, *prize};
}

std::string yenText(long long yen)
{
    return (yen < 0 ? "-" : "") + groupedDigits(magnitude(yen)) + "円";
}

std::string plainYenText(long long yen)
{
    return (yen < 0 ? "-" : "") + std::to_string(magnitude(yen)) + "円";
}

std::string payoutText(const Payout &payout)
{
    switch (payout.kind) {
    case Payout::Kind::Paid:
        return yenText(payout.yen);
    case Payout::Kind::Unknown:
        return "賞金不明";
    case Payout::Kind::Nothing:
        break;
    }
    return {};
}

} // namespace loto6
