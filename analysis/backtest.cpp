#include "analysis/backtest.h"

#include "analysis/baseline.h"
#include "analysis/cpucount.h"
#include "analysis/referencecache.h"
#include "analysis/seededrandom.h"
#include "analysis/significance.h"
#include "analysis/targetdraw.h"
#include "history/draw.h"
#include "history/drawhistory.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <thread>

namespace loto6 {

namespace {

// Targets handed to a thread at a time: small enough to keep all threads
// busy to the end, large enough that taking them costs nothing.
constexpr int kChunk = 4;

class Worker
{
public:
    Worker(const Game &game, const std::vector<std::string> &lines, const FieldTable &lineFields,
           const BacktestOptions &options, const MethodList &methods, std::atomic<int> &nextTarget,
           BacktestProgress *progress)
        : m_game(game), m_lines(lines), m_lineFields(lineFields), m_options(options),
          m_methods(methods), m_nextTarget(nextTarget), m_progress(progress), m_rows(methods.size())
    {
    }

    // Out of memory, this thread stops and so do the others, at their next
    // chunk; runBacktest then says so once every thread is done.
    void run()
    {
        try {
            runTargets();
        } catch (const std::bad_alloc &) {
            m_outOfMemory = true;
            m_nextTarget.store(static_cast<int>(m_lines.size())); // no targets left
        }
    }

    bool ranOutOfMemory() const { return m_outOfMemory; }

    const std::vector<std::vector<TargetChances>> &rows() const { return m_rows; }

private:
    void runTargets()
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
        // As parseFieldTable reads the table: its rows, then the zero row of
        // the draw to come. The lines were read once for all targets.
        m_fields.assign(m_lineFields.begin() + first, m_lineFields.begin() + index);
        m_fields.emplace_back();
    }

    void test(int index)
    {
        fillTable(index);
        const Moment moment{m_table, m_fields, &m_references};
        const TargetDraw target(m_game, drawFromLine(m_lines[index], m_game));
        for (std::size_t row = 0; row < m_methods.size(); ++row) {
            std::optional<TargetChances> chances;
            if (m_options.mode == BacktestMode::Exact) {
                chances = m_methods[row]->chances(moment, target);
            } else {
                SeededRandom random(m_options.seed, static_cast<int>(row), index + 1);
                const std::optional<Ticket> ticket = m_methods[row]->propose(moment, random);
                if (ticket) {
                    chances = chancesOf(*ticket, target);
                }
            }
            if (chances) {
                chances->drawNumber = index + 1;
                m_rows[row].push_back(*chances);
            }
        }
    }

    const Game &m_game;
    const std::vector<std::string> &m_lines;
    const FieldTable &m_lineFields;
    const BacktestOptions &m_options;
    const MethodList &m_methods;
    std::atomic<int> &m_nextTarget;
    BacktestProgress *m_progress;
    std::vector<std::vector<TargetChances>> m_rows;
    DrawTable m_table;
    FieldTable m_fields;
    ReferenceCache m_references;
    bool m_outOfMemory = false;
};

// The sums in draw order, so that they do not depend on which thread had
// which target.
void sumUp(RowResult &row)
{
    std::sort(
        row.perTarget.begin(), row.perTarget.end(),
        [](const TargetChances &a, const TargetChances &b) { return a.drawNumber < b.drawNumber; });
    row.targets = static_cast<int>(row.perTarget.size());
    for (const TargetChances &target : row.perTarget) {
        for (std::size_t k = 0; k < row.hitCounts.size(); ++k) {
            row.hitCounts[k] += target.hits[k];
        }
        for (std::size_t k = 0; k < row.tierCounts.size(); ++k) {
            row.tierCounts[k] += target.tiers[k];
        }
        row.deviationSum += target.deviation;
        row.varianceSum += target.fairVariance;
    }
}

// Holm over the rows that could be tested.
void adjustTogether(std::vector<RowResult> &rows)
{
    std::vector<double> pValues;
    for (const RowResult &row : rows) {
        if (row.targets > 0) {
            pValues.push_back(row.p());
        }
    }
    const std::vector<double> adjusted = holmAdjusted(pValues);
    std::size_t next = 0;
    for (RowResult &row : rows) {
        row.adjustedP = row.targets > 0 ? adjusted[next++] : 1.0;
    }
}

int threadCount(const BacktestOptions &options, int targets)
{
    const int wanted = options.threads > 0 ? options.threads : usableCpuCount();
    return std::clamp((targets + kChunk - 1) / kChunk, 1, wanted);
}

} // namespace

double RowResult::meanHits() const
{
    if (targets == 0) {
        return 0.0;
    }
    double sum = 0.0;
    for (std::size_t k = 0; k < hitCounts.size(); ++k) {
        sum += static_cast<double>(k) * hitCounts[k];
    }
    return sum / targets;
}

double RowResult::z() const
{
    if (targets == 0 || varianceSum <= 0.0) {
        return 0.0;
    }
    return deviationSum / std::sqrt(varianceSum);
}

double RowResult::p() const
{
    return twoSidedP(z());
}

std::optional<BacktestResult> runBacktest(const Game &game,
                                          const std::vector<std::string> &historyLines,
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
    FieldTable lineFields(historyLines.size());
    for (std::size_t line = 0; line < historyLines.size(); ++line) {
        for (std::size_t k = 0; k < lineFields[line].size(); ++k) {
            lineFields[line][k] = fieldValue(historyLines[line], static_cast<int>(k));
        }
    }
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back(game, historyLines, lineFields, options, methods, nextTarget,
                             progress);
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
    if (std::any_of(workers.begin(), workers.end(),
                    [](const Worker &worker) { return worker.ranOutOfMemory(); })) {
        throw std::bad_alloc();
    }
    if (progress && progress->cancelRequested.load()) {
        return std::nullopt;
    }

    BacktestResult result;
    result.game = &game;
    result.mode = options.mode;
    result.seed = options.seed;
    result.drawCount = drawCount;
    result.prizes = options.prizes;
    for (const auto &method : methods) {
        RowResult row;
        row.name = method->name();
        result.rows.push_back(std::move(row));
    }
    for (const Worker &worker : workers) {
        for (std::size_t row = 0; row < methods.size(); ++row) {
            const std::vector<TargetChances> &part = worker.rows()[row];
            auto &all = result.rows[row].perTarget;
            all.insert(all.end(), part.begin(), part.end());
        }
    }
    for (RowResult &row : result.rows) {
        sumUp(row);
    }
    adjustTogether(result.rows);
    return result;
}

} // namespace loto6
