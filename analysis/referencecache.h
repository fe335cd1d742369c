// The cycle method's reference records, prepared once and kept for the
// targets that follow. The back-test meets each history line as the
// reference of nineteen periods over nineteen targets in a row, so one
// thread working through the targets in order finds nearly every reference
// already prepared. Not for use from two threads at once.
#pragma once

#include "analysis/cyclechances.h"

#include <array>
#include <optional>

namespace loto6 {

class ReferenceCache
{
public:
    // The record of that history line, prepared for the game (one game for
    // every call); the record is compared, so a line number never gives
    // another record's preparation.
    const PreparedReference &prepared(const Game &game, int line, const ReferenceRecord &record);

private:
    static constexpr std::size_t kSlots = 32; // more than the periods 2 to 20 span
    std::array<std::optional<PreparedReference>, kSlots> m_slots;
    std::array<int, kSlots> m_lines{};
};

} // namespace loto6
