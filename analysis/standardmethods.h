// The program's own methods as back-test rows, each proposing exactly what
// the main window would show: the random pick, the elimination method with
// one, five or all lags, and the cycle method with one period. The random
// pick and the cycle method work their exact chances out in closed form;
// the elimination method draws no random numbers.
#pragma once

#include "analysis/proposalmethod.h"

#include <memory>
#include <vector>

namespace loto6 {

using MethodList = std::vector<std::shared_ptr<const ProposalMethod>>;

// 神頼み (the random pick).
class RandomPickRow final : public ProposalMethod
{
public:
    MethodId id() const override { return {.kind = MethodKind::RandomPick}; }
    std::optional<Ticket> propose(const Moment &moment, RandomSource &random) const override;
    std::optional<TargetChances> chances(const Moment &moment,
                                         const TargetDraw &target) const override;
};

// 消去法 with one of the main window's lag depth options.
class EliminationRow final : public ProposalMethod
{
public:
    using Lags = LagOption;

    explicit EliminationRow(Lags lags) : m_lags(lags) {}

    MethodId id() const override { return {.kind = MethodKind::Elimination, .lags = m_lags}; }
    std::optional<Ticket> propose(const Moment &moment, RandomSource &random) const override;

private:
    Lags m_lags = Lags::One;
};

// 周期法 with a period of 2 to 20.
class CycleRow final : public ProposalMethod
{
public:
    explicit CycleRow(int period) : m_period(period) {}

    MethodId id() const override { return {.kind = MethodKind::Cycle, .period = m_period}; }
    std::optional<Ticket> propose(const Moment &moment, RandomSource &random) const override;
    std::optional<TargetChances> chances(const Moment &moment,
                                         const TargetDraw &target) const override;

private:
    int m_period = 0;
};

// The 23 rows in the order they are reported: 神頼み, 消去法 １回差前, ５回差前,
// 全て, then 周期法 2 to 20.
MethodList standardMethods();

} // namespace loto6
