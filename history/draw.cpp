#include "history/draw.h"

#include <algorithm>

namespace loto6 {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

template<typename List> List sorted(List numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

int fieldValue(std::string_view line, int k)
{
    const std::size_t start = 3 * static_cast<std::size_t>(k);
    if (k < 0 || start >= line.size()) {
        return 0;
    }
    const std::string_view field = line.substr(start, 2);
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    int value = 0;
    for (; i < field.size() && isDigit(field[i]); ++i) {
        value = value * 10 + (field[i] - '0');
    }
    return value;
}

Draw Draw::ofGame(const Game &game)
{
    return {MainNumbers(static_cast<std::size_t>(game.mainNumbers)),
            BonusNumbers(static_cast<std::size_t>(game.bonusNumbers))};
}

bool Draw::contains(int number) const
{
    return main.contains(number);
}

DrawNumbers Draw::numbers() const
{
    DrawNumbers numbers;
    numbers.assign(main);
    for (const int number : bonus) {
        numbers.push_back(number);
    }
    return numbers;
}

Draw drawFromLine(std::string_view line, const Game &game)
{
    Draw draw;
    int field = 0;
    for (int k = 0; k < game.mainNumbers; ++k) {
        draw.main.push_back(fieldValue(line, field++));
    }
    for (int k = 0; k < game.bonusNumbers; ++k) {
        draw.bonus.push_back(fieldValue(line, field++));
    }
    return draw;
}

bool sameDrawNumbers(const Draw &a, const Draw &b)
{
    return sorted(a.main) == sorted(b.main) && sorted(a.bonus) == sorted(b.bonus);
}

} // namespace loto6
