// libFuzzer target: the input is the contents of a history file loto.dat.
// It is written to a temporary folder, loaded as the main window loads it,
// and then every method of the program is run on the resulting draw table.
// Any broken invariant calls __builtin_trap(); the sanitizers catch the rest.

#include "history/drawhistory.h"
#include "predict/cyclemethod.h"
#include "predict/eliminationmethod.h"
#include "predict/randomsource.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// A small linear congruential generator: cheap, and the same input always
// gives the same run.
class LcgRandom final : public loto6::RandomSource
{
public:
    explicit LcgRandom(std::uint64_t seed) : m_state(seed) {}

    double next() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t m_state;
};

std::filesystem::path g_folder;

void removeFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
}

// Made once per process, removed when it ends.
const std::filesystem::path &workFolder()
{
    if (g_folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "loto6-fuzz-XXXXXX").string();
        check(mkdtemp(pattern.data()) != nullptr);
        g_folder = pattern;
        std::atexit(removeFolder);
    }
    return g_folder;
}

void writeHistory(const std::filesystem::path &folder, std::string_view contents)
{
    std::ofstream out(loto6::historyPath(folder), std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    check(!out.fail());
}

std::uint64_t hashOf(std::string_view bytes)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : bytes) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return h;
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

void checkTable(const loto6::DrawTable &table, const std::vector<std::string> &lines)
{
    const int total = static_cast<int>(lines.size());
    const int kept = std::min(total, loto6::kTableSlots);
    check(table.fileLineCount == total);
    check(table.drawCount == kept);
    check(table.outgrewTable() == (total > loto6::kTableSlots));
    for (int i = 0; i < loto6::kTableSlots; ++i) {
        if (i < kept) {
            check(table.drawLines[i] == lines[total - kept + i]);
        } else {
            check(table.drawLines[i].empty());
        }
    }
}

void checkFields(const loto6::DrawTable &table)
{
    constexpr std::array<int, 6> outOfRange = {INT_MIN, -7, -1, 7, 40, INT_MAX};
    for (const std::string &line : table.drawLines) {
        for (int k = 0; k < loto6::kFieldsPerRecord; ++k) {
            const int value = loto6::fieldValue(line, k);
            check(value >= 0 && value <= 99);
        }
        for (const int k : outOfRange) {
            const int value = loto6::fieldValue(line, k);
            check(value >= 0 && value <= 99);
            if (k < 0 || 3 * static_cast<std::size_t>(k) >= line.size()) {
                check(value == 0);
            }
        }
    }
}

void checkCycle(const loto6::DrawTable &table, LcgRandom &random)
{
    check(loto6::cyclePick(table, 0, random).outcome == loto6::CycleOutcome::NoPeriod);
    for (int period = 2; period <= 20; ++period) {
        const loto6::CycleResult result = loto6::cyclePick(table, period, random);
        if (period > table.drawCount) {
            check(result.outcome == loto6::CycleOutcome::PeriodTooLong);
            continue;
        }
        check(result.outcome == loto6::CycleOutcome::Picked);
        // Carried numbers come from the file (0 to 99), the rest from the pool.
        for (std::size_t i = 0; i < result.candidates.size(); ++i) {
            check(result.candidates[i] >= 0 && result.candidates[i] <= 99);
            if (i > 0) {
                check(result.candidates[i - 1] <= result.candidates[i]);
            }
        }
    }
}

void checkElimination(const loto6::DrawTable &table, int lagDepth)
{
    const std::optional<loto6::EliminationResult> result = loto6::runElimination(table, lagDepth);
    check(result.has_value());
    std::array<bool, loto6::kHighestNumber> ranked{};
    for (const int number : result->rankOrder) {
        check(number >= 0 && number < loto6::kHighestNumber && !ranked[number]);
        ranked[number] = true;
    }
    std::array<bool, loto6::kHighestNumber + 1> picked{};
    for (const int pick : result->picks) {
        check(pick >= 1 && pick <= loto6::kHighestNumber && !picked[pick]);
        picked[pick] = true;
    }
    check(std::count(result->list.begin(), result->list.end(), '\n') == loto6::kHighestNumber);
}

void compareTallies(const loto6::FieldTable &fields, int lagDepth)
{
    const std::optional<loto6::Tally> fast = loto6::fastTally(fields, lagDepth);
    check(fast.has_value());
    check(*fast == loto6::literalTally(fields, lagDepth));

    // Asked at every step and always told to go on, the result is the same.
    int asked = 0;
    const std::optional<loto6::Tally> paced = loto6::fastTally(
        fields, lagDepth,
        [&asked] {
            ++asked;
            return true;
        },
        std::chrono::microseconds(0));
    check(paced.has_value() && *paced == *fast);
    const int n = static_cast<int>(fields.size()) - 1;
    const bool hasWork = std::min(lagDepth, n) >= 1;
    check((asked > 0) == hasWork);

    // Told to stop, a run with any work to do gives nothing.
    const std::optional<loto6::Tally> stopped =
        loto6::fastTally(fields, lagDepth, [] { return false; }, std::chrono::microseconds(0));
    check(stopped.has_value() == !hasWork);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view contents(reinterpret_cast<const char *>(data), size);
    const std::filesystem::path &folder = workFolder();
    writeHistory(folder, contents);

    const std::vector<std::string> split = loto6::splitLines(contents);
    checkLines(contents, split);

    const loto6::HistoryLines read = loto6::readHistoryLines(loto6::historyPath(folder));
    check(read.status == loto6::ReadStatus::Ok);
    check(read.lines == split);

    loto6::DrawTable table;
    check(loto6::loadHistory(loto6::historyPath(folder), table) == loto6::ReadStatus::Ok);
    checkTable(table, split);
    checkFields(table);

    LcgRandom random(hashOf(contents));
    checkCycle(table, random);

    for (const int lagDepth : {1, 5, table.drawCount - 1}) {
        checkElimination(table, lagDepth);
    }

    const loto6::FieldTable fields = loto6::parseFieldTable(table);
    check(static_cast<int>(fields.size()) == table.drawCount + 1);
    compareTallies(fields, 1);
    // The literal tally costs about two thousand steps per draw and lag, so
    // the deeper comparisons are kept to small tables.
    if (table.drawCount <= 24) {
        for (const int lagDepth : {0, 2, 3, 7, table.drawCount - 1, table.drawCount,
                                   table.drawCount + 3}) {
            compareTallies(fields, lagDepth);
        }
    }
    return 0;
}
