#include "history/draw.h"

#include "history/drawhistory.h"

#include <algorithm>

namespace loto6 {

bool Draw::contains(int number) const
{
    return std::find(main.begin(), main.end(), number) != main.end();
}

Draw drawFromLine(std::string_view line)
{
    Draw draw;
    for (int k = 0; k < kMainNumbers; ++k) {
        draw.main[k] = fieldValue(line, k);
    }
    draw.bonus = fieldValue(line, kMainNumbers);
    return draw;
}

std::vector<Draw> drawsFromLines(const std::vector<std::string> &lines)
{
    std::vector<Draw> draws;
    draws.reserve(lines.size());
    for (const std::string &line : lines) {
        draws.push_back(drawFromLine(line));
    }
    return draws;
}

bool sameDrawNumbers(const Draw &a, const Draw &b)
{
    std::array<int, kMainNumbers> first = a.main;
    std::array<int, kMainNumbers> second = b.main;
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    return first == second && a.bonus == b.bonus;
}

} // namespace loto6
