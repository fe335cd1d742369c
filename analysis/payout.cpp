#include "analysis/payout.h"

#include "history/drawdetails.h"

namespace loto6 {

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

} // namespace loto6
