// The back-test window's first chart: for the selected method, how many
// draws it hit with 0 to k numbers, each beside what chance alone gives.
#pragma once

#include "analysis/backtest.h"

#include <QChartView>
#include <cstddef>

class QBarSet;
class QChart;

namespace loto6 {
struct Game;
} // namespace loto6

class HitsChart : public QChartView
{
    Q_OBJECT

public:
    HitsChart(const loto6::Game &game, const QFont &font, QWidget *parent);

    void showRow(const loto6::BacktestResult &result, std::size_t row);
    void clear();

private:
    QChart *m_chart = nullptr;
    QBarSet *m_methodBars = nullptr;
    QBarSet *m_chanceBars = nullptr;
};
