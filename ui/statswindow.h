// 出現傾向: how often and how recently each number was drawn over a span of
// the newest draws (50, 100, 601 or all), as a sortable table and a bar chart
// of the main-number counts against the expected count, with the chi-square
// test of uniformity in one sentence under the chart. The figures are
// descriptive: every number has the same chance in every draw.
#pragma once

#include "history/history.h"

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

class QAbstractButton;
class QBarSet;
class QButtonGroup;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QSortFilterProxyModel;
class QTableView;
class QValueAxis;
class HistorySession;
class NumberStatsModel;

class StatsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StatsWindow(HistorySession &session, QWidget *parent = nullptr);

    // The span in force: 50, 100, 601 or loto6::kWholeHistory.
    int span() const { return m_span; }
    const NumberStatsModel &model() const { return *m_model; }

private:
    // The session's draws, taken again whenever they change, and the figures
    // for the span in force.
    void reloadHistory();
    QWidget *createSpanChooser();
    QTableView *createTable();
    QChartView *createChart();
    void fitTableWidth();
    void chooseSpan(int span);
    void showStatistics();
    void showChart();
    int drawCount() const;
    QString spanText() const;
    QString summaryText() const;

    HistorySession &m_session;
    std::shared_ptr<const loto6::History> m_history;
    bool m_readFailed = false;
    int m_span = 0;

    NumberStatsModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QButtonGroup *m_spans = nullptr;
    QLabel *m_range = nullptr;
    QTableView *m_table = nullptr;
    QChart *m_chart = nullptr;
    std::array<QBarSet *, 3> m_bandSets{};
    QLineSeries *m_expected = nullptr;
    QCategoryAxis *m_numbersAxis = nullptr;
    QValueAxis *m_countAxis = nullptr;
    QLabel *m_summary = nullptr;
};
