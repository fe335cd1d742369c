#include "predict/eliminationmethod.h"

#include "history/drawhistory.h"

#include <algorithm>
#include <utility>

namespace loto6 {

namespace {

constexpr int kShifts = kHighestNumber - 1;

int wrapOnce(int j)
{
    return j > kHighestNumber ? j - kHighestNumber : j;
}

bool isNumber(int v)
{
    return v >= 1 && v <= kHighestNumber;
}

// How many shifts a in 1 to 42 give wrapOnce(u + a) == v, for v in 1 to 43:
// at most one without the wrap (a = v - u) and one with it (a = v + 43 - u).
int shiftsFromTo(int u, int v)
{
    const auto isShift = [](int a) {
        return a >= 1 && a <= kShifts;
    };
    return (isShift(v - u) ? 1 : 0) + (isShift(v + kHighestNumber - u) ? 1 : 0);
}

// Calls keepGoing once an interval has passed since the last call.
class Pacer
{
public:
    Pacer(const KeepGoing &keepGoing, std::chrono::microseconds interval)
        : m_keepGoing(keepGoing), m_interval(interval)
    {
    }

    bool keepGoing()
    {
        if (!m_keepGoing) {
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - m_last < m_interval) {
            return true;
        }
        m_last = now;
        return m_keepGoing();
    }

private:
    const KeepGoing &m_keepGoing;
    std::chrono::microseconds m_interval;
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

// The shifts onto each number from all numbers of a window of draws. A number
// u of 1 to 43 reaches every v but itself exactly once, so for those the window
// needs only how many there are and how often each occurs; the rare field
// values outside 1 to 43 are counted onto every v one by one.
class LagWindow
{
public:
    void enter(const FieldRow &row) { add(row, 1); }
    void leave(const FieldRow &row) { add(row, -1); }

    std::int32_t shiftsOnto(int v) const { return m_numbers - m_same[v - 1] + m_odd[v - 1]; }

private:
    void add(const FieldRow &row, int sign)
    {
        for (const int u : row) {
            if (isNumber(u)) {
                m_numbers += sign;
                m_same[u - 1] += sign;
            } else {
                for (int v = 1; v <= kHighestNumber; ++v) {
                    m_odd[v - 1] += sign * shiftsFromTo(u, v);
                }
            }
        }
    }

    std::int32_t m_numbers = 0;
    std::array<std::int32_t, kHighestNumber> m_same{};
    std::array<std::int32_t, kHighestNumber> m_odd{};
};

} // namespace

FieldTable parseFieldTable(const DrawTable &table)
{
    const int n = table.drawCount;
    FieldTable fields(static_cast<std::size_t>(n) + 1, FieldRow{});
    // With a full table there is no slot for the next draw: its row stays zero.
    const int lastSlot = std::min(n, kTableSlots - 1);
    for (int t = 0; t <= lastSlot; ++t) {
        for (int k = 0; k < kFieldsPerRecord; ++k) {
            fields[t][k] = fieldValue(table.drawLines[t], k);
        }
    }
    return fields;
}

Tally literalTally(const FieldTable &fields, int lagDepth)
{
    Tally tally{};
    const int n = static_cast<int>(fields.size()) - 1;
    for (int i = 1; i <= lagDepth; ++i) {
        for (int a = 1; a <= kShifts; ++a) {
            for (int t = n; t >= i; --t) {
                for (int b = 0; b < kFieldsPerRecord; ++b) {
                    for (int c = 0; c < kFieldsPerRecord; ++c) {
                        const int j = wrapOnce(fields[t - i][c] + a);
                        if (fields[t][b] == j && isNumber(j)) {
                            ++tally[j - 1];
                        }
                    }
                }
            }
        }
    }
    return tally;
}

std::optional<Tally> fastTally(const FieldTable &fields, int lagDepth, const KeepGoing &keepGoing,
                               std::chrono::microseconds interval)
{
    Tally tally{};
    const int n = static_cast<int>(fields.size()) - 1;
    const int depth = std::min(lagDepth, n);
    if (depth < 1) {
        return tally;
    }
    Pacer pacer(keepGoing, interval);

    // Target draw t pairs with the window of earlier draws t - depth to t - 1.
    // Sweeping t upwards, each draw enters the window once and leaves it once.
    LagWindow window;
    for (int t = 1; t <= n; ++t) {
        if (!pacer.keepGoing()) {
            return std::nullopt;
        }
        window.enter(fields[t - 1]);
        if (t - 1 - depth >= 0) {
            window.leave(fields[t - 1 - depth]);
        }
        for (const int v : fields[t]) {
            if (isNumber(v)) {
                tally[v - 1] += window.shiftsOnto(v);
            }
        }
    }
    return tally;
}

RankOrder rankByTally(Tally tally)
{
    RankOrder rankOrder{};
    for (int r = 0; r < kHighestNumber; ++r) {
        rankOrder[r] = r;
    }
    for (int r = 0; r < kHighestNumber - 1; ++r) {
        for (int k = r + 1; k < kHighestNumber; ++k) {
            if (tally[r] >= tally[k]) {
                std::swap(tally[r], tally[k]);
                std::swap(rankOrder[r], rankOrder[k]);
            }
        }
    }
    return rankOrder;
}

std::string eliminationList(const RankOrder &rankOrder)
{
    std::string list;
    for (int r = 0; r < kHighestNumber; ++r) {
        list +=
            "第" + std::to_string(r + 1) + "消去数字　" + std::to_string(rankOrder[r] + 1) + "\r\n";
    }
    return list;
}

Ticket eliminationPicks(const RankOrder &rankOrder)
{
    Ticket picks(kNumbersPerTicket);
    for (int m = 0; m < kNumbersPerTicket; ++m) {
        picks[m] = rankOrder[kHighestNumber - 1 - m] + 1;
    }
    return picks;
}

std::optional<EliminationResult> runElimination(const DrawTable &table, int lagDepth,
                                                const KeepGoing &keepGoing)
{
    const std::optional<Tally> tally = fastTally(parseFieldTable(table), lagDepth, keepGoing);
    if (!tally) {
        return std::nullopt;
    }
    const RankOrder rankOrder = rankByTally(*tally);
    return EliminationResult{rankOrder, eliminationList(rankOrder), eliminationPicks(rankOrder)};
}

} // namespace loto6
