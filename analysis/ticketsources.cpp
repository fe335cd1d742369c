#include "analysis/ticketsources.h"

#include "analysis/ticketdrawer.h"
#include "analysis/ticketrules.h"
#include "predict/cyclemethod.h"
#include "predict/eliminationmethod.h"

#include <algorithm>
#include <optional>

namespace loto6 {

SourceTickets randomTickets(const TicketFilter &filter, int count, RandomSource &random)
{
    TicketDraw drawn = drawTickets(filter, count, random);
    switch (drawn.outcome) {
    case DrawOutcome::NoneLeft:
        return {{}, SourceOutcome::NoneLeft, 0, {}};
    case DrawOutcome::TooFew:
        return {{}, SourceOutcome::TooFewLeft, drawn.remaining, {}};
    case DrawOutcome::Drawn:
        break;
    }
    return {std::move(drawn.tickets), SourceOutcome::Made, 0, {}};
}

SourceTickets cycleTickets(const TicketFilter &filter, int count, std::span<const Draw> window,
                           int period, RandomSource &random, const Game &game)
{
    if (static_cast<int>(window.size()) < period) {
        return {{}, SourceOutcome::TooFewDraws, 0, {}};
    }
    const int size = game.ticketNumbers();
    std::vector<Ticket> tickets = collectPassing(filter, count, count * kCycleTriesPerTicket, [&] {
        const CycleResult pick = cyclePick(window, game, period, random);
        Ticket ticket(static_cast<std::size_t>(size));
        std::copy_n(pick.candidates.begin(), size, ticket.begin());
        return ticket;
    });
    const SourceOutcome outcome =
        static_cast<int>(tickets.size()) < count ? SourceOutcome::FewerFound : SourceOutcome::Made;
    return {std::move(tickets), outcome, 0, {}};
}

SourceTickets eliminationTicket(const TicketFilter &filter, std::span<const Draw> window,
                                int lagDepth, const Game &game)
{
    if (static_cast<int>(window.size()) < kEliminationLeastDraws) {
        return {{}, SourceOutcome::TooFewDraws, 0, {}};
    }
    const std::optional<EliminationResult> result = runElimination(window, game, lagDepth);
    if (!result) {
        return {}; // only when told to stop, which nothing here does
    }
    Ticket ticket = result->picks;
    std::sort(ticket.begin(), ticket.end());
    if (!filter.passes(ticket)) {
        return {{}, SourceOutcome::PickFails, 0, ticket};
    }
    return {{ticket}, SourceOutcome::Made, 0, {}};
}

SourceTickets wheelTickets(const TicketFilter &filter, const std::vector<Ticket> &wheel)
{
    if (wheel.empty()) {
        return {{}, SourceOutcome::NoWheel, 0, {}};
    }
    const auto failing = std::count_if(
        wheel.begin(), wheel.end(), [&](const Ticket &ticket) { return !filter.passes(ticket); });
    if (failing > 0) {
        return {{}, SourceOutcome::WheelFails, static_cast<std::uint64_t>(failing), {}};
    }
    return {wheel, SourceOutcome::Made, 0, {}};
}

TypedTickets typedTickets(const TicketFilter &filter, std::string_view text, int mostTickets)
{
    ParsedTickets parsed = parseTickets(filter.game(), text);
    TypedTickets typed;
    typed.refused = std::move(parsed.refused);
    for (const TicketLine &line : parsed.tickets) {
        const auto skip = [&](LineSkip why) {
            typed.skipped.push_back({line.lineNumber, why});
        };
        if (!filter.passes(line.numbers)) {
            skip(LineSkip::FailsRules);
        } else if (std::find(typed.tickets.begin(), typed.tickets.end(), line.numbers) !=
                   typed.tickets.end()) {
            skip(LineSkip::Repeated);
        } else if (static_cast<int>(typed.tickets.size()) >= mostTickets) {
            skip(LineSkip::OverLimit);
        } else {
            typed.tickets.push_back(line.numbers);
        }
    }
    return typed;
}

} // namespace loto6
