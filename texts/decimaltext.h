// Numbers as the reports write them: a decimal point whatever the locale.
#pragma once

#include <string>

namespace loto6 {

// That many decimals, never "-0.00"; empty should the number not fit.
std::string decimalText(double value, int decimals);

} // namespace loto6
