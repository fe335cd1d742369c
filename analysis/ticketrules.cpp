#include "analysis/ticketrules.h"

#include "history/draw.h"

#include <algorithm>
#include <array>
#include <bit>

namespace loto6 {

namespace {

// Bit 3 of each of the ten 4-bit digit counters; a counter holds up to 7
// numbers and the limit's complement without carrying into the next.
constexpr std::uint64_t kDigitOverflow = 0x8888888888ULL;
static_assert(kMostMainNumbers <= 7);
static_assert(kMostNumbers < 64);

constexpr std::uint64_t rangeMask(int from, int to)
{
    std::uint64_t mask = 0;
    for (int n = from; n <= to; ++n) {
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

// The counter of n's last digit, one 4-bit field per digit.
constexpr std::uint64_t digitUnit(int n)
{
    return std::uint64_t{1} << (4 * (n % 10));
}

bool inRange(const Game &game, int n)
{
    return n >= 1 && n <= game.highestNumber;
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

} // namespace

TicketRules::TicketRules(const Game &game)
    : sum{game.smallestSum(), game.largestSum()}, odd{0, game.ticketNumbers()},
      high{0, game.ticketNumbers()}, maxRun(game.ticketNumbers()),
      maxSameDigit(game.ticketNumbers())
{
}

RulesConflict rulesConflict(const Game &game, const TicketRules &rules)
{
    for (const std::vector<int> *list : {&rules.keep, &rules.exclude}) {
        for (const int n : *list) {
            if (!inRange(game, n)) {
                return {RulesFault::OutOfRange, n};
            }
        }
    }
    const std::uint64_t keep = maskOf(rules.keep);
    if (std::popcount(keep) > game.ticketNumbers()) {
        return {RulesFault::TooManyKept, 0};
    }
    if (const std::uint64_t both = keep & maskOf(rules.exclude); both != 0) {
        return {RulesFault::KeptAndExcluded, std::countr_zero(both)};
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

// digits holds a 4-bit count for each last digit.
struct TicketFilter::Shape
{
    std::uint64_t mask = 0;
    int sum = 0;
    int odd = 0;
    int high = 0;
    std::uint64_t digits = 0;

    static Shape ofNumber(int n, int firstHigh)
    {
        return {std::uint64_t{1} << n, n, n & 1, n >= firstHigh ? 1 : 0, digitUnit(n)};
    }
    Shape with(const Shape &number) const
    {
        return {mask | number.mask, sum + number.sum, odd + number.odd, high + number.high,
                digits + number.digits};
    }
};

// The game's numbers that are not excluded, ascending, each with its shape,
// and the sums of the first j of them.
class TicketFilter::Candidates
{
public:
    Candidates(const Game &game, std::uint64_t excluded)
    {
        for (int n = 1; n <= game.highestNumber; ++n) {
            if ((excluded >> n & 1) == 0) {
                const auto i = static_cast<std::size_t>(m_size++);
                m_numbers[i] = n;
                m_shapes[i] = Shape::ofNumber(n, game.firstHighNumber());
                m_sums[i + 1] = m_sums[i] + n;
            }
        }
    }

    int size() const { return m_size; }
    int at(int i) const { return m_numbers[static_cast<std::size_t>(i)]; }
    const Shape &shapeAt(int i) const { return m_shapes[static_cast<std::size_t>(i)]; }
    // The smallest sum of `count` of them from index i on, and the largest
    // of any `count`.
    int lowestSum(int i, int count) const { return sumOf(i + count) - sumOf(i); }
    int highestSum(int count) const { return sumOf(m_size) - sumOf(m_size - count); }

private:
    int sumOf(int j) const { return m_sums[static_cast<std::size_t>(j)]; }

    std::array<int, kMostNumbers> m_numbers{};
    std::array<Shape, kMostNumbers> m_shapes{};
    std::array<int, kMostNumbers + 1> m_sums{};
    int m_size = 0;
};

TicketFilter::TicketFilter(const Game &game, const TicketRules &rules,
                           std::span<const Draw> history)
    : m_game(&game), m_rules(rules), m_keep(maskOf(rules.keep)), m_exclude(maskOf(rules.exclude)),
      m_limitsRuns(rules.maxRun < game.ticketNumbers())
{
    // A digit's counter reaches 8 (its bit 3) exactly when it exceeds the
    // limit; k numbers never carry into the next counter.
    const int limit = std::clamp(rules.maxSameDigit, 0, game.ticketNumbers());
    for (int digit = 0; digit < 10; ++digit) {
        m_digitLimit += static_cast<std::uint64_t>(7 - limit) << (4 * digit);
    }
    if (rules.noPastWinners) {
        const auto number = [&game](int n) {
            return inRange(game, n);
        };
        for (const Draw &draw : history) {
            if (std::all_of(draw.main.begin(), draw.main.end(), number)) {
                const std::uint64_t mask = ticketMask(draw.main);
                if (std::popcount(mask) == game.ticketNumbers()) {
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
           (!m_limitsRuns || !runTooLong(shape.mask, m_rules.maxRun));
}

bool TicketFilter::passesShape(std::uint64_t mask) const
{
    Shape shape;
    for (std::uint64_t rest = mask; rest != 0; rest &= rest - 1) {
        shape = shape.with(Shape::ofNumber(std::countr_zero(rest), m_game->firstHighNumber()));
    }
    return passesShape(shape);
}

bool TicketFilter::passes(std::uint64_t mask) const
{
    if (std::popcount(mask) != m_game->ticketNumbers() ||
        (mask & ~rangeMask(1, m_game->highestNumber)) != 0) {
        return false;
    }
    return passesShape(mask) &&
           !std::binary_search(m_pastWinners.begin(), m_pastWinners.end(), mask);
}

bool TicketFilter::passes(const Ticket &ticket) const
{
    const auto number = [this](int n) {
        return inRange(*m_game, n);
    };
    return static_cast<int>(ticket.size()) == m_game->ticketNumbers() &&
           std::all_of(ticket.begin(), ticket.end(), number) && passes(ticketMask(ticket));
}

// Every combination of the numbers not excluded that passes every rule but
// the past winners, as its mask, until the visit returns false. The numbers
// are chosen in ascending order, one level a number: shapes[d] holds the
// first d and chosen[d] where the next was taken from, so that the last
// level is a plain loop. A level ends early when no completion keeps the sum
// in range or when it has passed a kept number by.
template<typename Visit> void TicketFilter::forEachShapePassing(Visit visit) const
{
    const Candidates candidates(*m_game, m_exclude);
    const int size = candidates.size();
    const int k = m_game->ticketNumbers();
    if (size < k) {
        return;
    }
    // The first index from `from` on worth taking with `left` numbers to go.
    const auto firstWorth = [&](int from, int left, const Shape &shape) {
        const int lowest = m_rules.sum.low - shape.sum - candidates.highestSum(left - 1);
        while (from < size && candidates.at(from) < lowest) {
            ++from;
        }
        return from;
    };
    // Whether index i and every one after it leave the level.
    const auto levelEnds = [&](int i, int left, const Shape &shape) {
        const std::uint64_t missing = m_keep & ~shape.mask;
        return i > size - left || (missing != 0 && candidates.at(i) > std::countr_zero(missing)) ||
               shape.sum + candidates.lowestSum(i, left) > m_rules.sum.high;
    };
    std::array<Shape, kMostMainNumbers> shapes{};
    std::array<int, kMostMainNumbers> chosen{};
    int depth = 0;
    int next = firstWorth(0, k, shapes[0]);
    while (depth >= 0) {
        const Shape &shape = shapes[static_cast<std::size_t>(depth)];
        const int left = k - depth;
        if (left == 1) {
            // Where the last level ends: the largest number that the sum and a
            // kept number not chosen yet allow.
            const std::uint64_t missing = m_keep & ~shape.mask;
            const int top =
                std::min(m_rules.sum.high - shape.sum,
                         missing != 0 ? std::countr_zero(missing) : m_game->highestNumber);
            for (int i = next; i < size && candidates.at(i) <= top; ++i) {
                const Shape last = shape.with(candidates.shapeAt(i));
                if (passesShape(last) && !visit(last.mask)) {
                    return;
                }
            }
        } else if (!levelEnds(next, left, shape)) {
            chosen[static_cast<std::size_t>(depth)] = next;
            ++depth;
            Shape &deeper = shapes[static_cast<std::size_t>(depth)];
            deeper = shape.with(candidates.shapeAt(next));
            next = firstWorth(next + 1, left - 1, deeper);
            continue;
        }
        if (--depth >= 0) {
            next = firstWorth(chosen[static_cast<std::size_t>(depth)] + 1, k - depth,
                              shapes[static_cast<std::size_t>(depth)]);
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

} // namespace loto6
