// One past draw as numbers: the main numbers in the order they were stored,
// then the bonus numbers, as many of each as the game has.
#pragma once

#include "history/game.h"

#include <string>
#include <string_view>
#include <vector>

namespace loto6 {

using MainNumbers = NumberList<kMostMainNumbers>;
using BonusNumbers = NumberList<kMostBonusNumbers>;
// Main and bonus numbers together, as a record holds them.
using DrawNumbers = NumberList<kMostMainNumbers + kMostBonusNumbers>;

struct Draw
{
    MainNumbers main;
    BonusNumbers bonus;

    // A draw of the game's shape, all numbers 0, to be filled in.
    static Draw ofGame(const Game &game);

    // Whether the number is one of the main numbers.
    bool contains(int number) const;
    // The main numbers, then the bonus numbers.
    DrawNumbers numbers() const;
    friend bool operator==(const Draw &, const Draw &) = default;
};

// The number in field k of a record line: the two characters at 3k, leading
// spaces skipped, digits up to the first non-digit, 0 when there are none
// (so 0 to 99). Record text is read into numbers here and nowhere else.
int fieldValue(std::string_view line, int k);

// The game's fields of a record line (main numbers, then bonus numbers),
// read as fieldValue reads them.
Draw drawFromLine(std::string_view line, const Game &game);

// The same main numbers in any order and the same bonus numbers.
bool sameDrawNumbers(const Draw &a, const Draw &b);

} // namespace loto6
