// The names of the program's methods as the back-test's rows and the main
// window show them, and the elimination method's list, in Japanese (UTF-8).
#pragma once

#include "analysis/proposalmethod.h"
#include "predict/eliminationmethod.h"

#include <string>

namespace loto6 {

// "神頼み", "消去法" or "周期法".
std::string methodName(MethodKind kind);

// "１回差前", "５回差前" or "全て", as the main window's options read too.
constexpr const char *lagOptionName(LagOption lags)
{
    switch (lags) {
    case LagOption::One:
        return "１回差前";
    case LagOption::Five:
        return "５回差前";
    case LagOption::All:
        break;
    }
    return "全て";
}

// A back-test row's caption: "神頼み", "消去法 １回差前", "消去法 ５回差前",
// "消去法 全て" or "周期法 12".
std::string rowName(const MethodId &method);

// "第1消去数字　17" and so on, one line per rank, each ending in CR LF.
std::string eliminationListText(const RankOrder &rankOrder);

} // namespace loto6
