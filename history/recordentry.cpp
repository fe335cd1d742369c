#include "history/recordentry.h"

#include <algorithm>

namespace loto6 {

RecordEntry::Phase RecordEntry::phase() const
{
    if (!m_pendingRecord.empty()) {
        return Phase::Complete;
    }
    return m_entryCount >= m_game->mainNumbers ? Phase::Bonus : Phase::MainNumber;
}

RecordEntry::Refusal RecordEntry::pressDigit(int digit)
{
    if (phase() == Phase::Complete || digit < 0 || digit > 9) {
        return Refusal::None;
    }
    if (m_entry.empty()) {
        // No number starts with 0; the key is silently ignored then.
        if (digit != 0) {
            m_entry = std::to_string(digit);
        }
        return Refusal::None;
    }
    m_entry += static_cast<char>('0' + digit);
    if (std::stoi(m_entry) > m_game->highestNumber) {
        m_entry.clear();
        return Refusal::TooLarge;
    }
    return Refusal::None;
}

RecordEntry::Refusal RecordEntry::confirm()
{
    if (phase() == Phase::Complete) {
        return Refusal::None;
    }
    if (m_entry.empty()) {
        return Refusal::NothingEntered;
    }
    if (m_entry.size() == 1) {
        m_entry = "0" + m_entry;
    }
    if (alreadyChosen(m_entry)) {
        m_entry.clear();
        return Refusal::AlreadyChosen;
    }
    m_slots[m_entryCount] = m_entry;
    ++m_entryCount;
    if (m_entryCount == m_game->numbersPerDraw()) {
        for (const std::string &slot : slotTexts()) {
            m_pendingRecord += slot + ",";
        }
        m_entryCount = 0;
    }
    m_entry.clear();
    return Refusal::None;
}

void RecordEntry::startNextDraw()
{
    m_entry.clear();
    m_slots = {};
    m_entryCount = 0;
    m_pendingRecord.clear();
}

bool RecordEntry::alreadyChosen(const std::string &number) const
{
    return std::find(m_slots.begin(), m_slots.begin() + m_entryCount, number) !=
           m_slots.begin() + m_entryCount;
}

} // namespace loto6
