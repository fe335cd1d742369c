// The number statistics as the command line prints them, in Japanese (UTF-8).
#pragma once

#include "analysis/numberstats.h"

#include <string>

namespace loto6 {

// Tab-separated: the header line 数字 本数字 ボーナス 期待回数 前回から 最長間隔,
// one line for each number 1 to N, then カイ二乗 value 自由度 N − 1 p value.
// Lines end in "\n".
std::string statisticsReport(const NumberStatistics &statistics);

} // namespace loto6
