// The keypad logic of the result entry window, without any widget: the number
// being typed, the seven slots of the draw being entered (six main numbers in
// the order typed, then the bonus) and the record they make when complete.
#pragma once

#include <array>
#include <string>

namespace loto6 {

class RecordEntry
{
public:
    enum class Phase
    {
        MainNumber,
        Bonus,
        Complete
    };
    enum class Refusal
    {
        None,
        TooLarge,
        NothingEntered,
        AlreadyChosen
    };

    // Digits after a complete draw are ignored: the keypad is locked then.
    Refusal pressDigit(int digit);
    void clearEntry() { m_entry.clear(); }
    Refusal confirm();
    // The record was saved: start on the next draw's first main number.
    void startNextDraw();

    const std::string &entry() const { return m_entry; }
    const std::array<std::string, 7> &slotTexts() const { return m_slots; }
    int entryCount() const { return m_entryCount; }
    Phase phase() const;
    // "05,32,11,40,07,23,18," once complete, else empty.
    const std::string &pendingRecord() const { return m_pendingRecord; }

private:
    bool alreadyChosen(const std::string &number) const;

    std::string m_entry;
    std::array<std::string, 7> m_slots{};
    int m_entryCount = 0;
    std::string m_pendingRecord;
};

} // namespace loto6
