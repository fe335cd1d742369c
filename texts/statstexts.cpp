#include "texts/statstexts.h"

#include "texts/decimaltext.h"

namespace loto6 {

std::string statisticsReport(const NumberStatistics &statistics)
{
    const std::string expected = decimalText(statistics.expectedCount, 2);
    std::string report = "数字\t本数字\tボーナス\t期待回数\t前回から\t最長間隔\n";
    for (const NumberFigures &figures : statistics.numbers) {
        report += std::to_string(figures.number) + '\t' + std::to_string(figures.mainCount) + '\t' +
                  std::to_string(figures.bonusCount) + '\t' + expected + '\t' +
                  std::to_string(figures.drawsSinceLast) + '\t' +
                  std::to_string(figures.longestGap) + '\n';
    }
    report += "カイ二乗\t" + decimalText(statistics.chiSquare, 2) + "\t自由度 " +
              std::to_string(statistics.degreesOfFreedom) + "\tp\t" +
              decimalText(statistics.pValue, 4) + '\n';
    return report;
}

} // namespace loto6
