// The main window's form: every control with its place and size in twips
// from the top left of the area below the menu bar, and the size of that
// area. Loto 6's is the form as it was laid out; a game of another ticket
// size gets the same form with its boxes in each row, spread over the same
// span or, for more numbers, at the laid-out spacing in a wider window. The
// names are in ui/controlnames.h.
#pragma once

#include "ui/layouttable.h"

#include <span>
#include <vector>

namespace loto6 {
struct Game;
}

namespace mainform {

inline constexpr int kClientWidth = 7875;
inline constexpr int kClientHeight = 5610;

// Loto 6's form, as it was laid out.
std::span<const layout::Control> controlTable();

struct Form
{
    std::vector<layout::Control> controls;
    int clientWidth = 0;
    int clientHeight = 0;
};

Form formFor(const loto6::Game &game);

} // namespace mainform
