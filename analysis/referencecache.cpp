#include "analysis/referencecache.h"

namespace loto6 {

const PreparedReference &ReferenceCache::prepared(const Game &game, int line,
                                                  const ReferenceRecord &record)
{
    const auto slot = static_cast<std::size_t>(line < 0 ? -line : line) % kSlots;
    std::optional<PreparedReference> &kept = m_slots[slot];
    if (!kept || m_lines[slot] != line || kept->record() != record) {
        kept.emplace(game, record);
        m_lines[slot] = line;
    }
    return *kept;
}

} // namespace loto6
