#include "texts/tickettexts.h"

#include "analysis/baseline.h"
#include "texts/historytexts.h"
#include "texts/prizetexts.h"

#include <array>
#include <cstdio>

namespace loto6 {

std::string keptProblemText(int badLine)
{
    if (badLine == 0) {
        return "読み込めません";
    }
    return std::to_string(badLine) + "行目: 買い目として読めません";
}

std::string keptProblemText(const KeptRead &read)
{
    return read.ok ? std::string() : keptProblemText(read.badLine);
}

std::string keepProblemText(const KeepOutcome &outcome)
{
    if (outcome.status == KeepResult::Unreadable) {
        return keptProblemText(outcome.badLine);
    }
    return writeCauseText(outcome.cause, outcome.file, outcome.error);
}

std::string lineRefusalText(const LineRefusal &refusal)
{
    const std::string count = std::to_string(refusal.count);
    const std::string written = refusal.written + (refusal.cut ? "…" : "");
    switch (refusal.fault) {
    case LineFault::NotANumber:
        return "「" + written + "」は数字ではありません";
    case LineFault::OutOfRange:
        return written + " は範囲外です";
    case LineFault::NoNumbers:
        break;
    case LineFault::TooFew:
        return "数字が" + count + "個しかありません";
    case LineFault::TooMany:
        return "数字が" + count + "個あります";
    case LineFault::Repeated:
        return std::to_string(refusal.number) + " が" + count + "回あります";
    }
    return "数字がありません";
}

std::string refusedLineText(const RefusedLine &refused)
{
    return std::to_string(refused.lineNumber) + "行目: " + lineRefusalText(refused.refusal);
}

std::string rulesConflictText(const Game &game, const RulesConflict &conflict)
{
    switch (conflict.fault) {
    case RulesFault::None:
        break;
    case RulesFault::OutOfRange:
        return std::to_string(conflict.number) + " は1から" + std::to_string(game.highestNumber) +
               "の間にありません";
    case RulesFault::TooManyKept:
        return "軸の数字は" + std::to_string(game.ticketNumbers()) + "個までです";
    case RulesFault::KeptAndExcluded:
        return std::to_string(conflict.number) + " が軸と除外の両方にあります";
    }
    return {};
}

std::string remainingText(const Game &game, std::uint64_t count)
{
    const auto all = static_cast<std::uint64_t>(ticketCount(game));
    const double percent = 100.0 * static_cast<double>(count) / static_cast<double>(all);
    // Two decimals, or two significant digits for a share below 0.01%.
    std::array<char, 32> share{};
    std::snprintf(share.data(), share.size(), percent >= 0.01 || count == 0 ? "%.2f%%" : "%.2g%%",
                  percent);
    return groupedNumber(count) + " / " + groupedNumber(all) + "（" + share.data() + "）";
}

} // namespace loto6
