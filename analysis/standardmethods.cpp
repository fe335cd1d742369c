#include "analysis/standardmethods.h"

#include "analysis/cyclechances.h"
#include "analysis/referencecache.h"
#include "analysis/targetdraw.h"
#include "history/drawhistory.h"
#include "predict/cyclemethod.h"
#include "predict/eliminationmethod.h"
#include "predict/pool.h"

#include <algorithm>

namespace loto6 {

std::string RandomPickRow::name() const
{
    return "神頼み";
}

std::optional<Ticket> RandomPickRow::propose(const Moment & /*moment*/, RandomSource &random) const
{
    Pool pool{};
    ransu(pool, random);
    Ticket ticket(kNumbersPerTicket);
    std::copy_n(pool.begin(), ticket.size(), ticket.begin());
    return ticket;
}

std::optional<TargetChances> RandomPickRow::chances(const Moment & /*moment*/,
                                                    const TargetDraw &target) const
{
    return randomPickChances(target);
}

std::string EliminationRow::name() const
{
    switch (m_lags) {
    case Lags::One:
        return "消去法 １回差前";
    case Lags::Five:
        return "消去法 ５回差前";
    case Lags::All:
        break;
    }
    return "消去法 全て";
}

std::optional<Ticket> EliminationRow::propose(const Moment &moment, RandomSource & /*random*/) const
{
    const int lagDepth = m_lags == Lags::One    ? 1
                         : m_lags == Lags::Five ? 5
                                                : moment.table.drawCount - 1;
    const std::optional<Tally> tally = fastTally(moment.fields, lagDepth);
    return eliminationPicks(rankByTally(*tally));
}

std::string CycleRow::name() const
{
    return "周期法 " + std::to_string(m_period);
}

std::optional<Ticket> CycleRow::propose(const Moment &moment, RandomSource &random) const
{
    const CycleResult result = cyclePick(moment.table, m_period, random);
    if (result.outcome != CycleOutcome::Picked) {
        return std::nullopt;
    }
    Ticket ticket(kNumbersPerTicket);
    std::copy_n(result.candidates.begin(), ticket.size(), ticket.begin());
    return ticket;
}

std::optional<TargetChances> CycleRow::chances(const Moment &moment, const TargetDraw &target) const
{
    const int slot = moment.table.drawCount - m_period;
    if (m_period == 0 || slot < 0 || slot >= kTableSlots) {
        return std::nullopt; // as cyclePick: no period, or one longer than the history
    }
    const ReferenceRecord reference(moment.fields[static_cast<std::size_t>(slot)]);
    if (moment.references == nullptr) {
        return cycleChances(reference, target);
    }
    const int line = moment.table.fileLineCount - m_period; // the reference's line in the file
    return moment.references->prepared(target.game(), line, reference).chancesAgainst(target);
}

MethodList standardMethods()
{
    MethodList methods;
    methods.push_back(std::make_shared<RandomPickRow>());
    for (const auto lags :
         {EliminationRow::Lags::One, EliminationRow::Lags::Five, EliminationRow::Lags::All}) {
        methods.push_back(std::make_shared<EliminationRow>(lags));
    }
    for (int period = 2; period <= 20; ++period) {
        methods.push_back(std::make_shared<CycleRow>(period));
    }
    return methods;
}

} // namespace loto6
