#include "analysis/ticketrules.h"

#include "history/draw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

namespace loto6 {

namespace {

constexpr int kLowest = 1;
constexpr int kHighest = kHighestNumber;
constexpr int kFirstHigh = 22;

constexpr std::uint64_t rangeMask(int from, int to)
{
    std::uint64_t mask = 0;
    for (int n = from; n <= to; ++n) {
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

constexpr std::uint64_t oddMask()
{
    std::uint64_t mask = 0;
    for (int n = kLowest; n <= kHighest; n += 2) {
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

constexpr std::uint64_t kOdd = oddMask();
constexpr std::uint64_t kHigh = rangeMask(kFirstHigh, kHighest);
// Bit 3 of each of the ten 4-bit digit counters.
constexpr std::uint64_t kDigitOverflow = 0x8888888888ULL;

// The counter of n's last digit, one 4-bit field per digit.
constexpr std::uint64_t digitUnit(int n)
{
    return std::uint64_t{1} << (4 * (n % 10));
}

bool inRange(int n)
{
    return n >= kLowest && n <= kHighest;
}

std::uint64_t maskOf(const std::vector<int> &numbers)
{
    std::uint64_t mask = 0;
    for (const int n : numbers) {
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

// A run of more than maxRun consecutive numbers: bit n survives k shifted
// ands when n, n+1, ..., n+k are all set.
bool runTooLong(std::uint64_t mask, int maxRun)
{
    std::uint64_t run = mask;
    for (int i = 0; i < maxRun && run != 0; ++i) {
        run &= run >> 1;
    }
    return run != 0;
}

std::string groupedNumber(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

} // namespace

std::string rulesConflict(const TicketRules &rules)
{
    for (const std::vector<int> *list : {&rules.keep, &rules.exclude}) {
        for (const int n : *list) {
            if (!inRange(n)) {
                return std::to_string(n) + " は1から43の間にありません";
            }
        }
    }
    const std::uint64_t keep = maskOf(rules.keep);
    if (std::popcount(keep) > 6) {
        return "軸の数字は6個までです";
    }
    if (const std::uint64_t both = keep & maskOf(rules.exclude); both != 0) {
        return std::to_string(std::countr_zero(both)) + " が軸と除外の両方にあります";
    }
    return {};
}

std::uint64_t ticketMask(const Ticket &ticket)
{
    std::uint64_t mask = 0;
    for (const int n : ticket) {
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

TicketFilter::TicketFilter(const TicketRules &rules, const std::vector<Draw> &history)
    : m_rules(rules), m_keep(maskOf(rules.keep)), m_exclude(maskOf(rules.exclude))
{
    // A digit's counter reaches 8 (its bit 3) exactly when it exceeds the
    // limit; six numbers never carry into the next counter.
    const int limit = std::clamp(rules.maxSameDigit, 0, 6);
    for (int digit = 0; digit < 10; ++digit) {
        m_digitLimit += static_cast<std::uint64_t>(7 - limit) << (4 * digit);
    }
    if (rules.noPastWinners) {
        for (const Draw &draw : history) {
            if (std::all_of(draw.main.begin(), draw.main.end(), inRange)) {
                const std::uint64_t mask = ticketMask(draw.main);
                if (std::popcount(mask) == 6) {
                    m_pastWinners.push_back(mask);
                }
            }
        }
        std::sort(m_pastWinners.begin(), m_pastWinners.end());
        m_pastWinners.erase(std::unique(m_pastWinners.begin(), m_pastWinners.end()),
                            m_pastWinners.end());
    }
}

bool TicketFilter::passesShape(const Shape &shape) const
{
    return (shape.mask & m_keep) == m_keep && (shape.mask & m_exclude) == 0 &&
           m_rules.sum.holds(shape.sum) && m_rules.odd.holds(shape.odd) &&
           m_rules.high.holds(shape.high) &&
           ((shape.digits + m_digitLimit) & kDigitOverflow) == 0 &&
           (m_rules.maxRun >= 6 || !runTooLong(shape.mask, m_rules.maxRun));
}

TicketFilter::Shape TicketFilter::Shape::with(int n) const
{
    return Shape{mask | std::uint64_t{1} << n, sum + n, odd + (n & 1),
                 high + (n >= kFirstHigh ? 1 : 0), digits + digitUnit(n)};
}

bool TicketFilter::passesShape(std::uint64_t mask) const
{
    Shape shape;
    for (std::uint64_t rest = mask; rest != 0; rest &= rest - 1) {
        shape = shape.with(std::countr_zero(rest));
    }
    return passesShape(shape);
}

bool TicketFilter::passes(std::uint64_t mask) const
{
    if (std::popcount(mask) != 6 || (mask & ~rangeMask(kLowest, kHighest)) != 0) {
        return false;
    }
    return passesShape(mask) &&
           !std::binary_search(m_pastWinners.begin(), m_pastWinners.end(), mask);
}

bool TicketFilter::passes(const Ticket &ticket) const
{
    return std::all_of(ticket.begin(), ticket.end(), inRange) && passes(ticketMask(ticket));
}

// Six nested loops over the numbers not excluded, carrying the mask, the sum
// and the counters; the rules are tested on the complete combination. The
// innermost loop runs only over the sixth numbers that keep the sum in range.
template<typename Visit> void TicketFilter::forEachShapePassing(Visit visit) const
{
    std::array<int, kHighest> allowed{};
    int size = 0;
    for (int n = kLowest; n <= kHighest; ++n) {
        if ((m_exclude >> n & 1) == 0) {
            allowed[static_cast<std::size_t>(size++)] = n;
        }
    }
    const auto at = [&allowed](int i) {
        return allowed[static_cast<std::size_t>(i)];
    };
    const Shape none;
    for (int a = 0; a < size - 5; ++a) {
        const Shape sa = none.with(at(a));
        for (int b = a + 1; b < size - 4; ++b) {
            const Shape sb = sa.with(at(b));
            for (int c = b + 1; c < size - 3; ++c) {
                const Shape sc = sb.with(at(c));
                for (int d = c + 1; d < size - 2; ++d) {
                    const Shape sd = sc.with(at(d));
                    for (int e = d + 1; e < size - 1; ++e) {
                        const Shape se = sd.with(at(e));
                        const int lowest = m_rules.sum.low - se.sum;
                        const int highest = m_rules.sum.high - se.sum;
                        for (int f = e + 1; f < size && at(f) <= highest; ++f) {
                            if (at(f) < lowest) {
                                continue;
                            }
                            const Shape sf = se.with(at(f));
                            if (passesShape(sf) && !visit(sf.mask)) {
                                return;
                            }
                        }
                    }
                }
            }
        }
    }
}

std::uint64_t TicketFilter::count() const
{
    std::uint64_t shapes = 0;
    forEachShapePassing([&shapes](std::uint64_t) {
        ++shapes;
        return true;
    });
    const auto pastPassing =
        std::count_if(m_pastWinners.begin(), m_pastWinners.end(),
                      [this](std::uint64_t mask) { return passesShape(mask); });
    return shapes - static_cast<std::uint64_t>(pastPassing);
}

std::vector<std::uint64_t> TicketFilter::passing(std::size_t limit) const
{
    std::vector<std::uint64_t> found;
    if (limit == 0) {
        return found;
    }
    forEachShapePassing([&](std::uint64_t mask) {
        if (!std::binary_search(m_pastWinners.begin(), m_pastWinners.end(), mask)) {
            found.push_back(mask);
        }
        return found.size() < limit;
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::string remainingText(std::uint64_t count)
{
    const double percent =
        100.0 * static_cast<double>(count) / static_cast<double>(kAllCombinations);
    // Two decimals, or two significant digits for a share below 0.01%.
    std::array<char, 32> share{};
    std::snprintf(share.data(), share.size(), percent >= 0.01 || count == 0 ? "%.2f%%" : "%.2g%%",
                  percent);
    return groupedNumber(count) + " / " + groupedNumber(kAllCombinations) + "（" + share.data() +
           "）";
}

} // namespace loto6
