// 予想の成績: how each method would have done on every past draw, against
// chance: exact by default, or with the random methods' draws imitated from
// a seed (抽選をまねる). The back-test runs on worker threads while the window shows its
// progress and offers キャンセル; the table (one row per method, sortable)
// and a chart of the selected row's hits beside the expected ones show the
// result, which is kept until the history changes and then computed again
// when the window is shown. Where the history has the draws' details, the
// table gives each row's prize per ticket in yen (期待当せん金, 還元率) and a
// second chart the balance of one ticket a draw over the draws, by date,
// beside a pick at random's.
#pragma once

#include "analysis/backtest.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

namespace loto6 {
struct BacktestProgress;
struct BacktestResult;
} // namespace loto6

class BacktestModel;
class HistorySession;
class QCheckBox;
class BalanceChart;
class HitsChart;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;

class BacktestWindow : public QWidget
{
    Q_OBJECT

public:
    // Asks where to save the CSV file; an empty answer saves nothing.
    using SavePathAsker = std::function<QString(QWidget *parent, const QString &suggested)>;

    explicit BacktestWindow(HistorySession &session, SavePathAsker askSavePath = {},
                            QWidget *parent = nullptr);
    ~BacktestWindow() override;

    bool isRunning() const { return m_running; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The history changed: the results are dropped, and computed again now
    // when the window is shown, else when it is shown next.
    void historyChanged();
    void createControls();
    void layOutControls();
    void connectControls();

    void startRun();
    void cancelRun();
    void showProgress();
    void runFinished();
    void showResult(const loto6::BacktestResult &result);
    void showSelectedRow();
    void saveCsv();

    HistorySession &m_session;
    SavePathAsker m_askSavePath;

    // The run on Qt's thread pool; the progress is shared with it, which reads
    // cancelRequested and counts the targets done.
    QFutureWatcher<std::optional<loto6::BacktestResult>> m_run;
    std::shared_ptr<loto6::BacktestProgress> m_progress;
    // Set by the run that ran out of memory.
    std::shared_ptr<std::atomic<bool>> m_outOfMemory = std::make_shared<std::atomic<bool>>(false);
    bool m_running = false;
    QTimer m_progressTimer;
    bool m_runAgainWhenDone = false;

    BacktestModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;

    QCheckBox *m_sampled = nullptr;
    QLabel *m_seedCaption = nullptr;
    QSpinBox *m_seed = nullptr;
    QPushButton *m_runButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_span = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_zNote = nullptr;
    HitsChart *m_chartView = nullptr;
    QLabel *m_yenNote = nullptr;
    BalanceChart *m_balanceView = nullptr;
    QPushButton *m_saveButton = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_closeButton = nullptr;
};
