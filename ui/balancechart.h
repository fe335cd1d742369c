// The back-test window's second chart: the balance of one ticket a draw over
// the draws, by date, for the selected method and for numbers chosen at
// random, at the amounts published for each draw.
#pragma once

#include "analysis/backtest.h"
#include "history/drawdetails.h"

#include <QChartView>
#include <cstddef>

class QChart;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

class BalanceChart : public QChartView
{
    Q_OBJECT

public:
    BalanceChart(const QFont &font, QWidget *parent);

    // Row `row` of the result, its points dated from the details; a draw the
    // details no longer hold is left out.
    void showRow(const loto6::BacktestResult &result, std::size_t row,
                 const loto6::DetailsByDraw &details);

private:
    QChart *m_chart = nullptr;
    QLineSeries *m_method = nullptr;
    QLineSeries *m_chance = nullptr;
    QDateTimeAxis *m_dates = nullptr;
    QValueAxis *m_yen = nullptr;
};
