// The keypad logic of the result entry window, without any widget: the number
// being typed, the slots of the draw being entered (the game's main numbers in
// the order typed, then its bonus numbers) and the record they make when
// complete.
#pragma once

#include "history/game.h"

#include <array>
#include <span>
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

    explicit RecordEntry(const Game &game) : m_game(&game) {}

    // Digits after a complete draw are ignored: the keypad is locked then.
    Refusal pressDigit(int digit);
    void clearEntry() { m_entry.clear(); }
    Refusal confirm();
    // The record was saved: start on the next draw's first main number.
    void startNextDraw();

    const std::string &entry() const { return m_entry; }
    // One a number of the draw, main numbers first.
    std::span<const std::string> slotTexts() const
    {
        return {m_slots.data(), static_cast<std::size_t>(m_game->numbersPerDraw())};
    }
    int entryCount() const { return m_entryCount; }
    Phase phase() const;
    // Which bonus number is being typed, from 0; meaningful in Phase::Bonus.
    int bonusIndex() const { return m_entryCount - m_game->mainNumbers; }
    const Game &game() const { return *m_game; }
    // "05,32,11,40,07,23,18," once complete, else empty.
    const std::string &pendingRecord() const { return m_pendingRecord; }

private:
    bool alreadyChosen(const std::string &number) const;

    const Game *m_game = nullptr;
    std::string m_entry;
    std::array<std::string, kMostMainNumbers + kMostBonusNumbers> m_slots{};
    int m_entryCount = 0;
    std::string m_pendingRecord;
};

} // namespace loto6
