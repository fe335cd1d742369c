// What the program says when tickets cannot be read, kept or made, and how
// many combinations the ticket rules leave, in Japanese (UTF-8), worded from
// the causes and figures that analysis/ gives back: the same words from the
// windows and from the command line.
#pragma once

#include "analysis/keptticketsfile.h"
#include "analysis/ticketparser.h"
#include "analysis/ticketrules.h"

#include <cstdint>
#include <string>

namespace loto6 {

// Why the kept tickets' file cannot be read ("3行目: 買い目として読めません",
// "読み込めません" for the whole file).
std::string keptProblemText(int badLine);
std::string keptProblemText(const KeptRead &read);

// Why tickets were not kept: the unreadable line, or the write's cause.
std::string keepProblemText(const KeepOutcome &outcome);

// Why a typed line is no ticket ("44 は範囲外です"), and the same after its
// line ("2行目: 44 は範囲外です").
std::string lineRefusalText(const LineRefusal &refusal);
std::string refusedLineText(const RefusedLine &refused);

// Why the ticket rules cannot be applied ("44 は1から43の間にありません"),
// empty for no conflict.
std::string rulesConflictText(const Game &game, const RulesConflict &conflict);

// How many of the game's combinations the rules leave, of all of them, and
// the share: "1,234,567 / 6,096,454（20.25%）" for Loto 6.
std::string remainingText(const Game &game, std::uint64_t count);

} // namespace loto6
