// Fuzz target for the history file and the methods: the input is the contents
// of loto.dat. It is written to a folder of its own, read as the session reads
// it, and every method of the program runs on the window of the draws read.
// A broken invariant stops the run (fuzz::check); the sanitizers catch the rest.

#include "analysis/cyclechances.h"
#include "analysis/targetdraw.h"
#include "fuzz/fuzzsupport.h"
#include "history/drawhistory.h"
#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"
#include "predict/cyclemethod.h"
#include "predict/eliminationmethod.h"
#include "predict/randomsource.h"
#include "texts/methodtexts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::check;
using Record = loto6::DrawNumbers;

const loto6::Game &game()
{
    return loto6::loto6Game();
}

// Every CR and LF byte is a line end or half of one, and only ends split.
void checkLines(std::string_view contents, const std::vector<std::string> &lines)
{
    std::size_t separatorBytes = 0;
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const char c = contents[i];
        if (c == '\r' || c == '\n') {
            ++separatorBytes;
            const bool secondHalfOfCrLf = c == '\n' && i > 0 && contents[i - 1] == '\r';
            lineEnds += secondHalfOfCrLf ? 0 : 1;
        }
    }
    const bool openLastLine =
        !contents.empty() && contents.back() != '\r' && contents.back() != '\n';
    check(lines.size() == lineEnds + (openLastLine ? 1 : 0));

    std::size_t textBytes = 0;
    for (const std::string &line : lines) {
        check(line.find_first_of("\r\n") == std::string::npos);
        textBytes += line.size();
    }
    check(textBytes + separatorBytes == contents.size());
}

// The history holds every line as a draw; the methods' window is the newest
// 601 of them, in place.
void checkHistory(const loto6::History &history, const std::vector<std::string> &lines)
{
    const std::size_t total = lines.size();
    const std::size_t kept = std::min<std::size_t>(total, loto6::kMethodWindow);
    const std::span<const loto6::Draw> window = history.window();
    check(history.size() == total);
    check(window.size() == kept);
    check(window.data() + kept == history.draws().data() + total);
    check(history.outgrewWindow() == (total > loto6::kMethodWindow));
    for (std::size_t i = total - std::min<std::size_t>(kept, 64); i < total; ++i) {
        check(history.draws()[i] == loto6::drawFromLine(lines[i], game()));
    }
}

// The seven numbers of every draw in the window, as the reader gives them: each
// 0 to 99, and what fieldValue reads (checked on the newest draws, which the
// cycle method reads too). Asked for any other field, fieldValue answers 0 to
// 99 too, and 0 before the line or past its end.
constexpr std::size_t kFieldCheckedDraws = 64;

void checkFields(const loto6::History &history, const std::vector<std::string> &lines)
{
    const std::size_t total = lines.size();
    for (std::size_t i = total - history.window().size(); i < total; ++i) {
        const std::string &line = lines[i];
        const bool newest = i + kFieldCheckedDraws >= total;
        const Record numbers = history.draws()[i].numbers();
        check(static_cast<int>(numbers.size()) == game().numbersPerDraw());
        for (int k = 0; k < game().numbersPerDraw(); ++k) {
            const int value = numbers[static_cast<std::size_t>(k)];
            check(value >= 0 && value <= 99);
            check(!newest || value == loto6::fieldValue(line, k));
            check(3 * static_cast<std::size_t>(k) < line.size() || value == 0);
        }
    }

    constexpr std::array<int, 6> outside = {INT_MIN, -7, -1, 7, 40, INT_MAX};
    const std::string_view newest = total > 0 ? std::string_view(lines.back()) : "";
    for (const int k : outside) {
        const int value = loto6::fieldValue(newest, k);
        check(value >= 0 && value <= 99);
        check((k >= 0 && 3 * static_cast<std::size_t>(k) < newest.size()) || value == 0);
    }
}

// Outcomes other than a pick must not draw at all.
class NoDraws final : public loto6::RandomSource
{
public:
    double next() override
    {
        check(false);
        return 0;
    }
};

// Seven bits a field: fieldValue gives 0 to 99.
std::uint64_t keyOf(const Record &record)
{
    std::uint64_t key = 0;
    for (const int value : record) {
        key = (key << 7) | static_cast<std::uint64_t>(value);
    }
    return key;
}

// The reference records whose cycle pick this process has checked. A pick
// depends on the table only through its reference record, and with the random
// sequence seeded by the record, a record met again would run exactly the
// same pick; a pick costs some 84,000 random draws, more than all the other
// checks of an input together. The keys live in one table made once: memory
// taken during a run makes libFuzzer look for a leak after it.
class CheckedRecords
{
public:
    bool contains(std::uint64_t key) const { return m_slots[find(key)] == key + 1; }

    void add(std::uint64_t key)
    {
        if (m_used >= kSlots / 2) {
            std::fill(m_slots.begin(), m_slots.end(), 0);
            m_used = 0;
        }
        std::uint64_t &slot = m_slots[find(key)];
        if (slot == 0) {
            slot = key + 1;
            ++m_used;
        }
    }

private:
    static constexpr std::size_t kSlots = std::size_t{1} << 20;

    // The key's slot, or the empty slot where it would go.
    std::size_t find(std::uint64_t key) const
    {
        std::size_t i = (key * 0x9E3779B97F4A7C15ULL) >> 44;
        while (m_slots[i] != 0 && m_slots[i] != key + 1) {
            i = (i + 1) % kSlots;
        }
        return i;
    }

    std::vector<std::uint64_t> m_slots = std::vector<std::uint64_t>(kSlots);
    std::size_t m_used = 0;
};

// The exact chances of the cycle method for this reference against a target:
// chances of the hits summing to 1, the game's k numbers shown on average,
// the expected hits the same from the chances as from the shares.
void checkExactChances(const loto6::ReferenceRecord &reference, const loto6::Draw &draw)
{
    const loto6::TargetDraw target(game(), draw);
    const loto6::TargetChances chances = loto6::cycleChances(reference, target);
    const loto6::Shares shares = loto6::cycleShares(game(), reference);
    double total = 0.0;
    for (const double chance : chances.hits) {
        check(chance > -1e-12);
        total += chance;
    }
    check(std::fabs(total - 1.0) < 1e-9);
    double shown = 0.0;
    double expected = 0.0;
    for (int value = 0; value < static_cast<int>(shares.size()); ++value) {
        check(shares[static_cast<std::size_t>(value)] > -1e-12);
        shown += shares[static_cast<std::size_t>(value)];
        if (target.kind(value) == loto6::NumberKind::Main) {
            expected += shares[static_cast<std::size_t>(value)];
        }
    }
    check(std::fabs(shown - game().mainNumbers) < 1e-9);
    check(std::fabs(chances.expectedHits() - expected) < 1e-9);
    check(std::fabs(chances.tiers[1] + chances.tiers[2] - chances.hits[5]) < 1e-12);
}

void checkPick(std::span<const loto6::Draw> window, int period, const Record &reference)
{
    fuzz::LcgRandom random(keyOf(reference) * 0x9E3779B97F4A7C15ULL + 1);
    const loto6::CycleResult result = loto6::cyclePick(window, game(), period, random);
    check(result.outcome == loto6::CycleOutcome::Picked);
    // Sorted; carried numbers come from the record (0 to 99), the rest from
    // the pool (the game's numbers); the record's first number is always carried.
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        const int candidate = result.candidates[i];
        const bool fromPool = candidate >= 1 && candidate <= game().highestNumber;
        check(fromPool ||
              std::find(reference.begin(), reference.end(), candidate) != reference.end());
        if (i > 0) {
            check(result.candidates[i - 1] <= candidate);
        }
    }
    check(std::find(result.candidates.begin(), result.candidates.end(), reference[0]) !=
          result.candidates.end());
    // What the method showed, the exact chances hold possible.
    const loto6::Shares shares = loto6::cycleShares(game(), reference);
    for (std::size_t i = 0; i < static_cast<std::size_t>(game().ticketNumbers()); ++i) {
        check(shares[static_cast<std::size_t>(result.candidates[i])] > 1e-12);
    }
}

// The checks that cost most under the sanitizers, a cycle pick, the
// elimination and the second reading of the file, run while fuzzing on one
// input in this many, chosen by its hash: nearly every input brings a
// reference record not met before, and one pick costs as much as some thirty
// inputs' other checks. The replay runs them on every input.
#ifdef LOTO6_FUZZ_REPLAY
constexpr std::uint64_t kInputsPerCostlyCheck = 1;
#else
constexpr std::uint64_t kInputsPerCostlyCheck = 32;
#endif

bool runsCostlyChecks(std::uint64_t inputHash)
{
    return inputHash % kInputsPerCostlyCheck == 0;
}

// Every period's outcome, and with the costly checks the pick for the newest
// reference record not checked before: one pick an input at most, so that the
// other checks keep their pace; a record left over comes back in the inputs
// made from this one.
void checkCycle(std::span<const loto6::Draw> window, std::uint64_t inputHash)
{
    static CheckedRecords checked;
    NoDraws noDraws;
    check(loto6::cyclePick(window, game(), 0, noDraws).outcome == loto6::CycleOutcome::NoPeriod);
    bool mayPick = runsCostlyChecks(inputHash);
    const auto stored = static_cast<int>(window.size());
    for (int period = 2; period <= 20; ++period) {
        if (period > stored) {
            check(loto6::cyclePick(window, game(), period, noDraws).outcome ==
                  loto6::CycleOutcome::PeriodTooLong);
            continue;
        }
        const Record reference = window[static_cast<std::size_t>(stored - period)].numbers();
        checkExactChances(reference, window.back());
        const std::uint64_t key = keyOf(reference);
        if (mayPick && !checked.contains(key)) {
            checkPick(window, period, reference);
            checked.add(key);
            mayPick = false;
        }
    }
}

void checkElimination(std::span<const loto6::Draw> window, int lagDepth)
{
    const std::optional<loto6::EliminationResult> result =
        loto6::runElimination(window, game(), lagDepth);
    check(result.has_value());
    const int numbers = game().highestNumber;
    check(static_cast<int>(result->rankOrder.size()) == numbers);
    std::array<bool, loto6::kMostNumbers> ranked{};
    for (const int number : result->rankOrder) {
        check(number >= 0 && number < numbers && !ranked[number]);
        ranked[number] = true;
    }
    std::array<bool, loto6::kMostNumbers + 1> picked{};
    check(static_cast<int>(result->picks.size()) == game().ticketNumbers());
    for (const int pick : result->picks) {
        check(pick >= 1 && pick <= numbers && !picked[pick]);
        picked[pick] = true;
    }
    const std::string list = loto6::eliminationListText(result->rankOrder);
    check(std::count(list.begin(), list.end(), '\n') == numbers);
}

// With the costly checks, the elimination at one of the window's lag depths
// (one, five and all), chosen by the input: a run's cost is mostly the same
// whatever the depth (its list alone is some hundred allocations), and the
// tallies at every depth are held against the literal loop on every input.
void checkEliminations(std::span<const loto6::Draw> window, std::uint64_t inputHash)
{
    if (!runsCostlyChecks(inputHash)) {
        return;
    }
    const std::array<int, 3> depths = {1, 5, static_cast<int>(window.size()) - 1};
    checkElimination(window, depths[(inputHash / kInputsPerCostlyCheck) % depths.size()]);
}

// The literal tally's loop for lag i alone: the literal tally of depth d is
// the sum of these for i = 1 to d, so one pass gives the reference for every
// depth.
// The draw to come holds no numbers: the targets end before it.
loto6::Tally literalTallyOfLag(std::span<const loto6::Draw> draws, int i)
{
    const int numbers = game().highestNumber;
    loto6::Tally tally(static_cast<std::size_t>(numbers));
    const int n = static_cast<int>(draws.size());
    for (int a = 1; a <= numbers - 1; ++a) {
        for (int t = n - 1; t >= i; --t) {
            for (const int later : draws[static_cast<std::size_t>(t)].numbers()) {
                for (const int earlier : draws[static_cast<std::size_t>(t - i)].numbers()) {
                    const int j = earlier + a > numbers ? earlier + a - numbers : earlier + a;
                    if (later == j && j >= 1 && j <= numbers) {
                        ++tally[j - 1];
                    }
                }
            }
        }
    }
    return tally;
}

void add(loto6::Tally &sum, const loto6::Tally &part)
{
    for (std::size_t v = 0; v < sum.size(); ++v) {
        sum[v] += part[v];
    }
}

// Asked at every step and always told to go on, the run gives the same
// tally; told to stop, a run with any work to do gives nothing.
void checkPacing(std::span<const loto6::Draw> draws, int lagDepth, const loto6::Tally &expected)
{
    int asked = 0;
    const std::optional<loto6::Tally> paced = loto6::fastTally(
        draws, game(), lagDepth,
        [&asked] {
            ++asked;
            return true;
        },
        std::chrono::microseconds(0));
    check(paced.has_value() && *paced == expected);
    const int n = static_cast<int>(draws.size());
    const bool hasWork = std::min(lagDepth, n) >= 1;
    check((asked > 0) == hasWork);

    const std::optional<loto6::Tally> stopped = loto6::fastTally(
        draws, game(), lagDepth, [] { return false; }, std::chrono::microseconds(0));
    check(stopped.has_value() == !hasWork);
}

// The literal loop costs about two thousand steps per draw and lag, so the
// fast tally is held against it on the newest draws only, the whole window
// when it is that small. With the costly checks at every lag depth from none
// to past the table, together with the program's own literal tally and the
// pacing; without them at one depth, chosen by the input.
constexpr int kLiteralDraws = 4;

void compareTallies(std::span<const loto6::Draw> window, std::uint64_t inputHash)
{
    const std::span<const loto6::Draw> newest =
        window.last(std::min<std::size_t>(window.size(), kLiteralDraws));
    const int n = static_cast<int>(newest.size());
    const int deepest = n + 2;
    const bool costly = runsCostlyChecks(inputHash);
    const int onlyDepth = costly ? -1
                                 : static_cast<int>((inputHash / kInputsPerCostlyCheck) %
                                                    static_cast<std::uint64_t>(deepest + 1));

    loto6::Tally literal(static_cast<std::size_t>(game().highestNumber));
    for (int lagDepth = 0; lagDepth <= deepest; ++lagDepth) {
        if (lagDepth >= 1 && lagDepth <= n) {
            add(literal, literalTallyOfLag(newest, lagDepth));
        }
        if (costly || lagDepth == onlyDepth) {
            const std::optional<loto6::Tally> fast = loto6::fastTally(newest, game(), lagDepth);
            check(fast.has_value() && *fast == literal);
        }
        if (lagDepth == onlyDepth) {
            return;
        }
    }
    check(loto6::literalTally(newest, game(), deepest) == literal);
    checkPacing(newest, n, literal);
}

// The listing's index splits as splitLines does.
void checkListing(std::string_view contents, const std::vector<std::string> &lines)
{
    const loto6::HistoryListing listing{std::string(contents)};
    check(listing.status() == loto6::ReadStatus::Ok);
    check(listing.lineCount() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        check(listing.line(i) == lines[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    static const std::filesystem::path file =
        loto6::historyPath(fuzz::workFolder(), loto6::loto6Game());
    fuzz::writeFile(file, bytes);

    // A leading byte-order mark is no part of the first line.
    const std::string_view contents = loto6::withoutByteOrderMark(bytes);
    const std::vector<std::string> split = loto6::splitLines(contents);
    checkLines(contents, split);

    // With the costly checks, the listing made in memory and the file as the
    // statistics, check and back-test windows read it: their lines are
    // splitLines's. The draws are read through the listing on every input.
    const std::uint64_t inputHash = fuzz::hashOf(bytes);
    if (runsCostlyChecks(inputHash)) {
        checkListing(bytes, split);
        const loto6::HistoryListing read = loto6::HistoryListing::read(file);
        check(read.status() == loto6::ReadStatus::Ok);
        check(loto6::splitLines(read.contents()) == split);
    }

    const loto6::HistoryListing listing = loto6::HistoryListing::read(file);
    check(listing.status() == loto6::ReadStatus::Ok);
    const loto6::History history = loto6::History::of(listing, game());
    checkHistory(history, split);
    checkFields(history, split);

    checkCycle(history.window(), inputHash);
    checkEliminations(history.window(), inputHash);
    compareTallies(history.window(), inputHash);
    return 0;
}
