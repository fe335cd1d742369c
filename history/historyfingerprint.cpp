#include "history/historyfingerprint.h"

#include <functional>

namespace loto6 {

HistoryFingerprint fingerprintOf(std::string_view bytes)
{
    return {true, bytes.size(), std::hash<std::string_view>{}(bytes)};
}

HistoryFingerprint fingerprintOf(const FileContents &read)
{
    switch (read.status) {
    case ReadStatus::Ok:
        return fingerprintOf(read.bytes);
    case ReadStatus::Missing:
        return {};
    case ReadStatus::Unreadable:
    case ReadStatus::TooLarge:
        break;
    }
    // Not readable now: equal to no fingerprint taken of a readable file.
    return {true, UINTMAX_MAX, 0};
}

std::optional<HistoryFingerprint> readFingerprint(const std::filesystem::path &file)
{
    const FileContents read = readWholeFile(file, kLargestHistory);
    if (read.status != ReadStatus::Ok && read.status != ReadStatus::Missing) {
        return std::nullopt;
    }
    return fingerprintOf(read);
}

} // namespace loto6
