// Fuzz target for appending to the history when the disk gives out: the
// input's first three bytes say after how many bytes the writer fails (two
// bytes), how many it writes at a time and which sync fails; the rest is the
// stored history (empty and flagged: no file yet), then, after a line
// "@@append@@", the records to append, one a line. An append that fails leaves
// the history byte for byte as it was (or absent); one that succeeds adds the
// records and nothing else.

#include "fuzz/fuzzsupport.h"
#include "history/drawhistory.h"
#include "history/historylock.h"
#include "tests/support/failingwriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using fuzz::check;

constexpr std::string_view kRecordsMark = "\n@@append@@\n";

std::optional<std::string> readIfPresent(const std::filesystem::path &file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    return fuzz::readFile(file);
}

bool lacksFinalLineEnd(std::string_view history)
{
    return !loto6::withoutByteOrderMark(history).empty() && history.back() != '\n' &&
           history.back() != '\r';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3) {
        return 0;
    }
    const std::size_t budget = data[0] | (std::size_t{data[1]} << 8);
    const std::size_t perCall = 1 + (data[2] & 0x0FU);
    const int failingSync = (data[2] >> 4) & 0x03;
    const bool noFile = (data[2] & 0x40U) != 0;
    const std::string_view body(reinterpret_cast<const char *>(data) + 3, size - 3);

    const std::size_t mark = body.find(kRecordsMark);
    const std::string before(body.substr(0, mark));
    const bool fileBefore = !noFile || !before.empty();
    std::vector<std::string> records = {"05,32,11,40,07,23,18,"};
    if (mark != std::string_view::npos) {
        records = loto6::splitLines(body.substr(mark + kRecordsMark.size()));
    }

    const std::filesystem::path file = loto6::historyPath(fuzz::workFolder());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (fileBefore) {
        fuzz::writeFile(file, before);
    }

    FailingWriter writer(budget, failingSync, perCall);
    loto6::WriteResult result = loto6::WriteResult::Failed;
    {
        const loto6::HistoryLock lock(file);
        check(lock.held());
        result = loto6::appendRecords(lock, records, writer);
    }

    // Nothing to add adds nothing, not even a missing line end.
    std::string appended = lacksFinalLineEnd(before) && !records.empty() ? "\r\n" : "";
    for (const std::string &record : records) {
        appended += record + "\r\n";
    }
    const std::optional<std::string> after = readIfPresent(file);
    if (records.empty()) {
        check(result == loto6::WriteResult::Ok);
        check(after.has_value() == fileBefore && (!after || *after == before));
    } else if (result == loto6::WriteResult::Ok) {
        check(budget >= appended.size() && !writer.syncFailed());
        check(after.has_value() && *after == before + appended);
    } else {
        check(result == loto6::WriteResult::Failed);
        check(budget < appended.size() || writer.syncFailed());
        check(after.has_value() == fileBefore);
        check(!after || *after == before);
    }
    return 0;
}
