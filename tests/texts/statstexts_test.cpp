#include "texts/statstexts.h"

#include "history/games.h"
#include "history/history.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Five draws small enough to count by hand: 1 and 8 are main numbers three
// times, 43 only a bonus number.
const std::vector<std::string> kFiveDraws = {
    recordLine({1, 2, 3, 4, 5, 6, 7}),     recordLine({1, 8, 9, 10, 11, 12, 13}),
    recordLine({2, 8, 14, 15, 16, 17, 1}), recordLine({1, 18, 19, 20, 21, 22, 43}),
    recordLine({3, 8, 23, 24, 25, 26, 2}),
};

TEST(StatisticsReport, TabSeparatedLines)
{
    const loto6::History history = historyOf(kFiveDraws);
    const std::string report = loto6::statisticsReport(
        loto6::numberStatistics(history.game(), history.draws(), loto6::kWholeHistory));
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 45U);
    EXPECT_EQ(lines[0], "数字\t本数字\tボーナス\t期待回数\t前回から\t最長間隔");
    EXPECT_EQ(lines[1], "1\t3\t1\t0.70\t1\t1");
    EXPECT_EQ(lines[8], "8\t3\t0\t0.70\t0\t1");
    EXPECT_EQ(lines[43], "43\t0\t1\t0.70\t5\t5");
    EXPECT_EQ(lines[44], "カイ二乗\t40.79\t自由度 42\tp\t0.5241");
    EXPECT_EQ(report.back(), '\n');
}

} // namespace
