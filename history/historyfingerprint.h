// What a history held at one moment, to tell later whether it was changed
// since: whether it existed, its size and a hash of all its bytes. A window
// takes one when the user begins a change (typing a draw, choosing an import,
// confirming an undo) and the change compares it, under the history's lock,
// with the file as it is then: nothing is written on a history that changed
// meanwhile.
#pragma once

#include "history/textfile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace loto6 {

struct HistoryFingerprint
{
    bool exists = false;
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;

    friend bool operator==(const HistoryFingerprint &, const HistoryFingerprint &) = default;
};

HistoryFingerprint fingerprintOf(std::string_view bytes);
// Of what a reading found; a missing file has the fingerprint of no file, one
// that could not be read one equal to no readable file's.
HistoryFingerprint fingerprintOf(const FileContents &read);
// The history as it is now; nothing when it cannot be read (then there is
// nothing to compare a change with).
std::optional<HistoryFingerprint> readFingerprint(const std::filesystem::path &file);

} // namespace loto6
