#include "analysis/proposalmethod.h"

#include "predict/randomsource.h"

#include <stdexcept>

namespace loto6 {

namespace {

// Handed to a method that is taken to draw no random numbers.
class NoRandomness final : public RandomSource
{
public:
    double next() override
    {
        throw std::logic_error("a method with random choices needs exact chances of its own");
    }
};

} // namespace

std::optional<TargetChances> ProposalMethod::chances(const Moment &moment,
                                                     const TargetDraw &target) const
{
    NoRandomness none;
    const std::optional<Ticket> ticket = propose(moment, none);
    if (!ticket) {
        return std::nullopt;
    }
    return chancesOf(*ticket, target);
}

} // namespace loto6
