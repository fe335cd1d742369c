#include "texts/methodtexts.h"

#include "analysis/standardmethods.h"
#include "history/games.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using loto6::LagOption;
using loto6::MethodId;
using loto6::MethodKind;

struct NameCase
{
    MethodId method;
    const char *name;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.name;
}

class RowName : public testing::TestWithParam<NameCase>
{
};

TEST_P(RowName, NamesTheMethodAndItsOption)
{
    EXPECT_EQ(loto6::rowName(GetParam().method), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, RowName,
    testing::Values(
        NameCase{{.kind = MethodKind::RandomPick}, "神頼み"},
        NameCase{{.kind = MethodKind::Elimination, .lags = LagOption::One}, "消去法 １回差前"},
        NameCase{{.kind = MethodKind::Elimination, .lags = LagOption::Five}, "消去法 ５回差前"},
        NameCase{{.kind = MethodKind::Elimination, .lags = LagOption::All}, "消去法 全て"},
        NameCase{{.kind = MethodKind::Cycle, .period = 2}, "周期法 2"},
        NameCase{{.kind = MethodKind::Cycle, .period = 20}, "周期法 20"}));

TEST(RowName, TheStandardRowsInTheirOrder)
{
    std::vector<std::string> names;
    for (const auto &method : loto6::standardMethods()) {
        names.push_back(loto6::rowName(method->id()));
    }
    std::vector<std::string> expected{"神頼み", "消去法 １回差前", "消去法 ５回差前",
                                      "消去法 全て"};
    for (int period = 2; period <= 20; ++period) {
        expected.push_back("周期法 " + std::to_string(period));
    }
    EXPECT_EQ(names, expected);
}

TEST(MethodName, EachKindItsOwnWord)
{
    EXPECT_EQ(loto6::methodName(MethodKind::RandomPick), "神頼み");
    EXPECT_EQ(loto6::methodName(MethodKind::Elimination), "消去法");
    EXPECT_EQ(loto6::methodName(MethodKind::Cycle), "周期法");
}

TEST(EliminationListText, EmptyHistoryListsFromFortyThreeDown)
{
    for (const int depth : {-1, 0, 1, 5}) {
        const auto result = loto6::runElimination({}, loto6::loto6Game(), depth);
        ASSERT_TRUE(result.has_value());
        const std::string list = loto6::eliminationListText(result->rankOrder);
        EXPECT_EQ(list.substr(0, list.find("\r\n")), "第1消去数字　43");
        EXPECT_TRUE(list.ends_with("第43消去数字　1\r\n"));
    }
}

TEST(EliminationListText, NamesEveryNumberOnceAndThePicksAreItsLastSixLines)
{
    const auto history = historyOf(wellFormedLines(120, 11));
    const auto result = loto6::runElimination(history.window(), history.game(), 5);
    ASSERT_TRUE(result.has_value());
    const std::string list = loto6::eliminationListText(result->rankOrder);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = list.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(list.substr(start, end - start));
    }
    EXPECT_EQ(start, list.size()) << "every line ends in CR LF";
    ASSERT_EQ(lines.size(), 43u);
    std::set<int> named;
    for (int r = 0; r < 43; ++r) {
        const std::string prefix = "第" + std::to_string(r + 1) + "消去数字　";
        ASSERT_TRUE(lines[r].starts_with(prefix)) << lines[r];
        named.insert(std::stoi(lines[r].substr(prefix.size())));
    }
    EXPECT_EQ(named.size(), 43u);
    EXPECT_EQ(*named.begin(), 1);
    EXPECT_EQ(*named.rbegin(), 43);
    for (int m = 0; m < 6; ++m) {
        EXPECT_EQ(lines[42 - m].substr(lines[42 - m].rfind("　") + 3),
                  std::to_string(result->picks[m]));
    }
}

} // namespace
