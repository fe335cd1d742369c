#include "texts/methodtexts.h"

namespace loto6 {

std::string methodName(MethodKind kind)
{
    switch (kind) {
    case MethodKind::RandomPick:
        return "神頼み";
    case MethodKind::Elimination:
        return "消去法";
    case MethodKind::Cycle:
        break;
    }
    return "周期法";
}

std::string rowName(const MethodId &method)
{
    switch (method.kind) {
    case MethodKind::RandomPick:
        return methodName(method.kind);
    case MethodKind::Elimination:
        return methodName(method.kind) + " " + lagOptionName(method.lags);
    case MethodKind::Cycle:
        break;
    }
    return methodName(method.kind) + " " + std::to_string(method.period);
}

std::string eliminationListText(const RankOrder &rankOrder)
{
    std::string list;
    for (int r = 0; r < static_cast<int>(rankOrder.size()); ++r) {
        list +=
            "第" + std::to_string(r + 1) + "消去数字　" + std::to_string(rankOrder[r] + 1) + "\r\n";
    }
    return list;
}

} // namespace loto6
