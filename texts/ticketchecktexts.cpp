#include "texts/ticketchecktexts.h"

#include "texts/prizetexts.h"

namespace loto6 {

std::string drawCheckLine(const Game &game, const DrawCheck &check, int drawNumber,
                          const DrawDetails *details)
{
    const std::string prize = check.payout.kind == Payout::Kind::Unknown
                                  ? unknownPrizeText()
                                  : plainYenText(check.payout.yen);
    return ticketText(check.numbers) + "\t第" + std::to_string(drawNumber) + "回\t一致 " +
           std::to_string(check.hits()) + '\t' + std::string(tierName(game, check.tier)) + '\t' +
           twoDigitText(check.matched) + '\t' + prize + '\t' +
           (details != nullptr ? isoDate(details->date) : std::string());
}

std::string allDrawsCheckLine(const Game &game, const AllDrawsCheck &check)
{
    std::string line = ticketText(check.numbers);
    for (const Tier tier : prizeTiers(game)) {
        line += '\t' + std::string(tierName(game, tier)) + ' ' + std::to_string(check.winsOf(tier));
    }
    line += "\t当せん金 " + plainYenText(check.won) + "\t購入額 " + plainYenText(check.cost());
    if (check.unknownPrizes > 0) {
        line += '\t' + unknownPrizeText() + ' ' + std::to_string(check.unknownPrizes) + "回";
    }
    return line;
}

} // namespace loto6
