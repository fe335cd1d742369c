#include "analysis/keptcheck.h"

#include "analysis/ticketrules.h"
#include "history/detailsfile.h"
#include "history/draw.h"
#include "history/drawhistory.h"
#include "history/history.h"
#include "history/historylisting.h"

#include <numeric>

namespace loto6 {

int KeptSetResult::winningTickets() const
{
    return std::accumulate(wins.begin(), wins.end(), 0);
}

KeptSetResult checkKeptSet(const Game &game, int drawNumber, const std::vector<Ticket> &tickets,
                           std::span<const Draw> draws, const PrizeLookup &prizes)
{
    KeptSetResult result;
    result.drawNumber = drawNumber;
    result.tickets = static_cast<int>(tickets.size());
    result.drawn = drawNumber >= 1 && drawNumber <= static_cast<int>(draws.size());
    if (!result.drawn) {
        return result;
    }
    const Draw &draw = draws[static_cast<std::size_t>(drawNumber - 1)];
    for (const Ticket &ticket : tickets) {
        const Tier tier = tierOf(game, ticket, draw);
        if (tier == Tier::None) {
            continue;
        }
        ++result.wins[tierIndex(tier)];
        const std::optional<long long> yen = prizes ? prizes(drawNumber, tier) : std::nullopt;
        if (yen) {
            result.knownYen += *yen;
        } else {
            ++result.winsWithoutYen;
        }
    }
    return result;
}

std::string keptSetText(const Game &game, const KeptSetResult &result)
{
    std::string text = "第" + std::to_string(result.drawNumber) + "回の買い目 " +
                       std::to_string(result.tickets) + "口: ";
    if (!result.drawn) {
        return text + "未抽選";
    }
    std::string parts;
    for (const Tier tier : prizeTiers(game)) {
        if (const int wins = result.wins[tierIndex(tier)]; wins > 0) {
            parts += (parts.empty() ? "" : "、") + std::string(tierName(game, tier)) + " " +
                     std::to_string(wins) + "口";
        }
    }
    const int losing = result.tickets - result.winningTickets();
    if (losing > 0) {
        parts +=
            (parts.empty() ? "" : "、") + std::string("はずれ ") + std::to_string(losing) + "口";
    }
    text += parts;
    if (result.winningTickets() == 0) {
        return text;
    }
    if (result.winsWithoutYen == result.winningTickets()) {
        return text + "（当せん金は分かりません）";
    }
    text += "（当せん金 " + yenText(result.knownYen);
    if (result.winsWithoutYen > 0) {
        text += "、ほかに金額の分からない当せん " + std::to_string(result.winsWithoutYen) + "口";
    }
    text += "）";
    return text;
}

std::string keptResultsMessage(const Game &game, const KeptSets &sets, std::span<const Draw> draws,
                               int fromDraw, int toDraw, const PrizeLookup &prizes)
{
    std::string message;
    for (auto it = sets.lower_bound(fromDraw); it != sets.end() && it->first <= toDraw; ++it) {
        message += (message.empty() ? "" : "\n") +
                   keptSetText(game, checkKeptSet(game, it->first, it->second, draws, prizes));
    }
    return message;
}

PrizeLookup prizeLookupFrom(DetailsByDraw details)
{
    return [details = std::move(details)](int drawNumber, Tier tier) -> std::optional<long long> {
        const DrawDetails *draw = detailsOf(details, drawNumber);
        if (draw == nullptr || tier == Tier::None) {
            return std::nullopt;
        }
        return draw->prizeOf(static_cast<int>(tierIndex(tier)));
    };
}

std::string keptResultsAfterSaving(const Game &game, const std::filesystem::path &historyFile,
                                   int fromDraw, int toDraw)
{
    const KeptRead kept = readKeptTickets(game, keptTicketsPath(historyFile));
    if (!kept.ok || kept.sets.lower_bound(fromDraw) == kept.sets.upper_bound(toDraw)) {
        return {};
    }
    const HistoryListing history = HistoryListing::read(historyFile);
    if (history.status() != ReadStatus::Ok) {
        return {};
    }
    const History draws = History::of(history, game);
    return keptResultsMessage(
        game, kept.sets, draws.draws(), fromDraw, toDraw,
        prizeLookupFrom(readDrawDetails(historyFile, draws.draws(), game).details));
}

KeptTotals keptTotals(const Game &game, const KeptSets &sets, std::span<const Draw> draws,
                      const PrizeLookup &prizes)
{
    KeptTotals totals;
    for (const auto &[drawNumber, tickets] : sets) {
        const KeptSetResult result = checkKeptSet(game, drawNumber, tickets, draws, prizes);
        totals.tickets += result.tickets;
        totals.spent += static_cast<long long>(result.tickets) * game.ticketPriceYen;
        totals.won += result.knownYen;
        totals.pendingTickets += result.drawn ? 0 : result.tickets;
        totals.winsWithoutYen += result.winsWithoutYen;
    }
    return totals;
}

std::string keptTotalsText(const KeptTotals &totals)
{
    std::string text = "購入額 " + yenText(totals.spent) + "　当せん金 " + yenText(totals.won) +
                       "　収支 " + yenText(totals.balance());
    if (totals.pendingTickets > 0) {
        text += "（未抽選 " + std::to_string(totals.pendingTickets) + "口を含む）";
    }
    if (totals.winsWithoutYen > 0) {
        text += "（金額の分からない当せん " + std::to_string(totals.winsWithoutYen) +
                "口は当せん金に入っていません）";
    }
    return text;
}

} // namespace loto6
