#include "texts/tickettexts.h"

#include "texts/historytexts.h"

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

} // namespace loto6
