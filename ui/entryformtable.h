// The entry window's form for a game: every control with its place and size
// in twips, and the size of the window. Loto 6's form was laid out with six
// main numbers in two rows of three and the bonus beside them; a game of
// other figures gets as many columns as its two rows need and its bonus
// numbers stacked beside them, the window widened by the columns added.
#pragma once

#include "ui/layouttable.h"

#include <vector>

namespace loto6 {
struct Game;
}

namespace entryform {

struct Form
{
    std::vector<layout::Control> controls;
    int clientWidth = 0;
    int clientHeight = 0;
};

Form formFor(const loto6::Game &game);

} // namespace entryform
