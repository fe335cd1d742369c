#include "analysis/ticketsources.h"

#include "analysis/ticketdrawer.h"
#include "analysis/ticketrules.h"
#include "history/draw.h"
#include "history/games.h"
#include "predict/cyclemethod.h"
#include "predict/eliminationmethod.h"
#include "predict/randomsource.h"
#include "support/records.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>

namespace {

using loto6::SourceOutcome;
using loto6::SourceTickets;
using loto6::Ticket;
using loto6::TicketFilter;
using loto6::TicketRules;

std::span<const loto6::Draw> history()
{
    static const loto6::History read = historyOf(wellFormedLines(60, 11));
    return read.window();
}

TicketRules keeping(std::vector<int> keep)
{
    TicketRules rules(loto6::loto6Game());
    rules.keep = std::move(keep);
    return rules;
}

// What a source made, checked as the window relies on it: every ticket passes
// the rules, is ascending, has the game's size and comes once.
void expectSound(const SourceTickets &made, const TicketFilter &filter)
{
    std::set<Ticket> distinct;
    for (const Ticket &ticket : made.tickets) {
        EXPECT_EQ(static_cast<int>(ticket.size()), loto6::loto6Game().ticketNumbers());
        EXPECT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
        EXPECT_TRUE(filter.passes(ticket));
        EXPECT_TRUE(distinct.insert(ticket).second);
    }
}

struct OutcomeCase
{
    const char *name;
    TicketRules rules;
    std::function<SourceTickets(const TicketFilter &)> make;
    SourceOutcome outcome;
    std::uint64_t figure;
    std::size_t tickets;
};

void PrintTo(const OutcomeCase &c, std::ostream *os)
{
    *os << c.name;
}

class SourceOutcomeTest : public testing::TestWithParam<OutcomeCase>
{
};

TEST_P(SourceOutcomeTest, SaysWhatItMadeAndWhy)
{
    const OutcomeCase &c = GetParam();
    const TicketFilter filter(loto6::loto6Game(), c.rules, {});
    const SourceTickets made = c.make(filter);
    EXPECT_EQ(made.outcome, c.outcome);
    EXPECT_EQ(made.figure, c.figure);
    EXPECT_EQ(made.tickets.size(), c.tickets);
    expectSound(made, filter);
}

SourceTickets random(const TicketFilter &filter, int count)
{
    loto6::ClockSeededRandom source(5);
    return loto6::randomTickets(filter, count, source);
}

SourceTickets cycle(const TicketFilter &filter, int count, std::span<const loto6::Draw> window,
                    int period, loto6::RandomSource &&source)
{
    return loto6::cycleTickets(filter, count, window, period, source, loto6::loto6Game());
}

const std::vector<Ticket> kWheel{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}};

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceOutcomeTest,
    testing::Values(
        OutcomeCase{"RandomMade", keeping({7}), [](const TicketFilter &f) { return random(f, 12); },
                    SourceOutcome::Made, 0, 12},
        OutcomeCase{"RandomNoneLeft",
                    [] {
                        TicketRules r(loto6::loto6Game());
                        r.sum = {21, 22}; // 1 2 3 4 5 6 alone adds up to 21
                        r.exclude = {1};
                        return r;
                    }(),
                    [](const TicketFilter &f) { return random(f, 5); }, SourceOutcome::NoneLeft, 0,
                    0},
        OutcomeCase{"RandomTooFewLeft", keeping({1, 2, 3, 4, 5, 6}),
                    [](const TicketFilter &f) { return random(f, 5); }, SourceOutcome::TooFewLeft,
                    1, 0},
        OutcomeCase{"CycleMade", loto6::TicketRules(loto6::loto6Game()),
                    [](const TicketFilter &f) {
                        return cycle(f, 4, history(), 3, loto6::ClockSeededRandom(2));
                    },
                    SourceOutcome::Made, 0, 4},
        OutcomeCase{"CyclePeriodAsLongAsTheHistory", loto6::TicketRules(loto6::loto6Game()),
                    [](const TicketFilter &f) {
                        return cycle(f, 2, historyOf(wellFormedLines(3, 4)).window(), 3,
                                     loto6::ClockSeededRandom(2));
                    },
                    SourceOutcome::Made, 0, 2},
        OutcomeCase{"CyclePeriodLongerThanTheHistory", loto6::TicketRules(loto6::loto6Game()),
                    [](const TicketFilter &f) {
                        return cycle(f, 2, historyOf(wellFormedLines(3, 4)).window(), 4,
                                     loto6::ClockSeededRandom(2));
                    },
                    SourceOutcome::TooFewDraws, 0, 0},
        // A source that gives the same value always picks the same numbers:
        // one ticket, however many are asked for.
        OutcomeCase{"CycleFewerFound", loto6::TicketRules(loto6::loto6Game()),
                    [](const TicketFilter &f) {
                        return cycle(f, 2, history(), 2, ScriptedRandom({}, 0.5));
                    },
                    SourceOutcome::FewerFound, 0, 1},
        OutcomeCase{"EliminationMade", loto6::TicketRules(loto6::loto6Game()),
                    [](const TicketFilter &f) {
                        return loto6::eliminationTicket(f, history(), 1, loto6::loto6Game());
                    },
                    SourceOutcome::Made, 0, 1},
        OutcomeCase{"EliminationOneDraw", loto6::TicketRules(loto6::loto6Game()),
                    [](const TicketFilter &f) {
                        return loto6::eliminationTicket(
                            f, historyOf(wellFormedLines(1, 4)).window(), 1, loto6::loto6Game());
                    },
                    SourceOutcome::TooFewDraws, 0, 0},
        OutcomeCase{"EliminationTwoDraws", loto6::TicketRules(loto6::loto6Game()),
                    [](const TicketFilter &f) {
                        return loto6::eliminationTicket(
                            f, historyOf(wellFormedLines(2, 4)).window(), 1, loto6::loto6Game());
                    },
                    SourceOutcome::Made, 0, 1},
        OutcomeCase{"WheelMade", loto6::TicketRules(loto6::loto6Game()),
                    [](const TicketFilter &f) { return loto6::wheelTickets(f, kWheel); },
                    SourceOutcome::Made, 0, 3},
        OutcomeCase{"NoWheel", loto6::TicketRules(loto6::loto6Game()),
                    [](const TicketFilter &f) { return loto6::wheelTickets(f, {}); },
                    SourceOutcome::NoWheel, 0, 0},
        OutcomeCase{"WheelFails", keeping({1}),
                    [](const TicketFilter &f) { return loto6::wheelTickets(f, kWheel); },
                    SourceOutcome::WheelFails, 1, 0}),
    [](const testing::TestParamInfo<OutcomeCase> &info) { return info.param.name; });

// 神頼み draws exactly what the ticket drawer draws from the same sequence.
TEST(RandomTickets, AreTheDrawersFromTheSameSeed)
{
    const TicketFilter filter(loto6::loto6Game(), keeping({7, 22}), {});
    loto6::ClockSeededRandom a(9);
    loto6::ClockSeededRandom b(9);
    EXPECT_EQ(loto6::randomTickets(filter, 8, a).tickets, loto6::drawTickets(filter, 8, b).tickets);
}

// 周期法 takes the main numbers of each of the method's picks, in the order
// the method draws them, and skips those that fail or repeat.
TEST(CycleTickets, AreTheMethodsPicksThatPass)
{
    TicketRules rules(loto6::loto6Game());
    rules.maxSameDigit = 1;
    const TicketFilter filter(loto6::loto6Game(), rules, {});
    loto6::ClockSeededRandom source(4);
    const SourceTickets made =
        loto6::cycleTickets(filter, 5, history(), 2, source, loto6::loto6Game());
    loto6::ClockSeededRandom again(4);
    std::vector<Ticket> expected;
    while (expected.size() < 5) {
        const loto6::CycleResult pick = loto6::cyclePick(history(), loto6::loto6Game(), 2, again);
        ASSERT_EQ(pick.outcome, loto6::CycleOutcome::Picked);
        Ticket ticket(std::span<const int>(
            pick.candidates.data(), static_cast<std::size_t>(loto6::loto6Game().ticketNumbers())));
        std::sort(ticket.begin(), ticket.end());
        if (filter.passes(ticket) &&
            std::find(expected.begin(), expected.end(), ticket) == expected.end()) {
            expected.push_back(ticket);
        }
    }
    EXPECT_EQ(made.tickets, expected);
}

TEST(EliminationTicket, IsTheMethodsPickAscending)
{
    const loto6::EliminationResult result =
        *loto6::runElimination(history(), loto6::loto6Game(), 5);
    Ticket pick = result.picks;
    std::sort(pick.begin(), pick.end());
    const SourceTickets made = loto6::eliminationTicket(
        TicketFilter(loto6::loto6Game(), loto6::TicketRules(loto6::loto6Game()), {}), history(), 5,
        loto6::loto6Game());
    EXPECT_EQ(made.tickets, std::vector<Ticket>{pick});

    TicketRules rules(loto6::loto6Game());
    rules.exclude = {pick.back()};
    const SourceTickets refused = loto6::eliminationTicket(
        TicketFilter(loto6::loto6Game(), rules, {}), history(), 5, loto6::loto6Game());
    EXPECT_EQ(refused.outcome, SourceOutcome::PickFails);
    EXPECT_EQ(refused.pick, pick);
    EXPECT_TRUE(refused.tickets.empty());
}

TEST(TypedTickets, TakeThePassingLinesOnceUpToTheMost)
{
    TicketRules rules(loto6::loto6Game());
    rules.exclude = {43};
    const TicketFilter filter(loto6::loto6Game(), rules, {});
    const std::string text = "1 5 12 22 33 40\n1 2 3 4 5 43\n1 2 3\n"
                             "40 33 22 12 5 1\n7 8 9 10 11 12\n2 4 6 8 10 12";
    const loto6::TypedTickets typed = loto6::typedTickets(filter, text, 2);
    EXPECT_EQ(typed.tickets, (std::vector<Ticket>{{1, 5, 12, 22, 33, 40}, {7, 8, 9, 10, 11, 12}}));
    ASSERT_EQ(typed.refused.size(), 1U);
    EXPECT_EQ(typed.refused.front().lineNumber, 3);
    EXPECT_EQ(typed.skipped, (std::vector<loto6::SkippedLine>{{2, loto6::LineSkip::FailsRules},
                                                              {4, loto6::LineSkip::Repeated},
                                                              {6, loto6::LineSkip::OverLimit}}));
}

} // namespace
