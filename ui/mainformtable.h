// The main window's form: every control with its place and size in twips
// from the top left of the area below the menu bar, as the form was laid
// out, and the size of that area. The names are in ui/controlnames.h.
#pragma once

#include "ui/layouttable.h"

#include <span>

namespace mainform {

inline constexpr int kClientWidth = 7875;
inline constexpr int kClientHeight = 5610;

std::span<const layout::Control> controlTable();

} // namespace mainform
