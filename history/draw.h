// One past draw as numbers: the six main numbers in the order they were
// stored, then the bonus number.
#pragma once

#include "history/game.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace loto6 {

// One bonus number, as in every game this program knows.
// TRANSITION: one bonus number until Draw is sized by the game.

struct Draw
{
    std::array<int, kMainNumbers> main{};
    int bonus = 0;

    bool contains(int number) const;
    friend bool operator==(const Draw &, const Draw &) = default;
};

// The seven fields of a record line, read as fieldValue reads them.
Draw drawFromLine(std::string_view line);

std::vector<Draw> drawsFromLines(const std::vector<std::string> &lines);

// The same six main numbers in any order and the same bonus.
bool sameDrawNumbers(const Draw &a, const Draw &b);

} // namespace loto6
