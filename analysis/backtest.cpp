#include "analysis/backtest.h"

#include "analysis/baseline.h"
#include "analysis/seededrandom.h"
#include "history/draw.h"
#include "history/drawhistory.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace loto6 {

namespace {

// Targets handed to a thread at a time: small enough to keep all threads
// busy to the end, large enough that taking them costs nothing.
constexpr int kChunk = 4;

class Worker
{
public:
    Worker(const std::vector<std::string> &lines, const BacktestOptions &options,
           const MethodList &methods, std::atomic<int> &nextTarget, BacktestProgress *progress)
        : m_lines(lines), m_options(options), m_methods(methods), m_nextTarget(nextTarget),
          m_progress(progress), m_rows(methods.size())
    {
    }

    void run()
    {
        const int end = static_cast<int>(m_lines.size());
        while (!cancelled()) {
            const int first = m_nextTarget.fetch_add(kChunk);
            if (first >= end) {
                return;
            }
            for (int target = first; target < std::min(first + kChunk, end); ++target) {
                test(target);
                if (m_progress != nullptr) {
                    m_progress->targetsDone.fetch_add(1, std::memory_order_relaxed);
                }
            }
        }
    }

    const std::vector<RowResult> &rows() const { return m_rows; }

private:
    bool cancelled() const
    {
        return m_progress != nullptr && m_progress->cancelRequested.load(std::memory_order_relaxed);
    }

    // The main window's table with draw index + 1 to come: the draws before
    // it, the newest kTableSlots of them when there are more.
    void fillTable(int index)
    {
        const int kept = std::min(index, kTableSlots);
        const int first = index - kept;
        for (int slot = 0; slot < kTableSlots; ++slot) {
            if (slot < kept) {
                m_table.drawLines[slot] = m_lines[first + slot];
            } else {
                m_table.drawLines[slot].clear();
            }
        }
        m_table.drawCount = kept;
        m_table.fileLineCount = index;
    }

    void test(int index)
    {
        fillTable(index);
        const FieldTable fields = parseFieldTable(m_table);
        const Moment moment{m_table, fields};
        const Draw draw = drawFromLine(m_lines[index]);
        for (std::size_t row = 0; row < m_methods.size(); ++row) {
            SeededRandom random(m_options.seed, static_cast<int>(row), index + 1);
            const std::optional<Ticket> ticket = m_methods[row]->propose(moment, random);
            if (ticket) {
                count(m_rows[row], *ticket, draw);
            }
        }
    }

    static void count(RowResult &row, const Ticket &ticket, const Draw &draw)
    {
        ++row.targets;
        ++row.hitCounts[countHits(ticket, draw)];
        const Tier tier = tierOf(ticket, draw);
        const auto *const at = std::find(kPrizeTiers.begin(), kPrizeTiers.end(), tier);
        if (at != kPrizeTiers.end()) {
            ++row.tierCounts[at - kPrizeTiers.begin()];
        }
    }

    const std::vector<std::string> &m_lines;
    const BacktestOptions &m_options;
    const MethodList &m_methods;
    std::atomic<int> &m_nextTarget;
    BacktestProgress *m_progress;
    std::vector<RowResult> m_rows;
    DrawTable m_table;
};

void add(RowResult &sum, const RowResult &part)
{
    sum.targets += part.targets;
    for (std::size_t k = 0; k < sum.hitCounts.size(); ++k) {
        sum.hitCounts[k] += part.hitCounts[k];
    }
    for (std::size_t k = 0; k < sum.tierCounts.size(); ++k) {
        sum.tierCounts[k] += part.tierCounts[k];
    }
}

int threadCount(const BacktestOptions &options, int targets)
{
    const int wanted = options.threads > 0
                           ? options.threads
                           : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return std::clamp((targets + kChunk - 1) / kChunk, 1, wanted);
}

} // namespace

double RowResult::meanHits() const
{
    if (targets == 0) {
        return 0.0;
    }
    long long sum = 0;
    for (int k = 0; k < static_cast<int>(hitCounts.size()); ++k) {
        sum += static_cast<long long>(k) * hitCounts[k];
    }
    return static_cast<double>(sum) / targets;
}

double RowResult::z() const
{
    if (targets == 0) {
        return 0.0;
    }
    return (meanHits() - loto6::meanHits()) / std::sqrt(hitVariance() / targets);
}

std::optional<BacktestResult> runBacktest(const std::vector<std::string> &historyLines,
                                          const BacktestOptions &options,
                                          BacktestProgress *progress)
{
    const MethodList methods = options.methods.empty() ? standardMethods() : options.methods;
    const int drawCount = static_cast<int>(historyLines.size());
    const int targets = std::max(0, drawCount - 1);

    std::atomic<int> nextTarget{1}; // line index of the second draw
    std::vector<Worker> workers;
    const int threads = threadCount(options, targets);
    workers.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back(historyLines, options, methods, nextTarget, progress);
    }
    std::vector<std::thread> running;
    running.reserve(workers.size() - 1);
    for (std::size_t i = 1; i < workers.size(); ++i) {
        running.emplace_back(&Worker::run, &workers[i]);
    }
    workers.front().run();
    for (std::thread &thread : running) {
        thread.join();
    }
    if (progress && progress->cancelRequested.load()) {
        return std::nullopt;
    }

    BacktestResult result;
    result.seed = options.seed;
    result.drawCount = drawCount;
    for (const auto &method : methods) {
        result.rows.push_back(RowResult{method->name()});
    }
    for (const Worker &worker : workers) {
        for (std::size_t row = 0; row < methods.size(); ++row) {
            add(result.rows[row], worker.rows()[row]);
        }
    }
    return result;
}

} // namespace loto6
