#include "ui/backtestwindow.h"

#include "analysis/backtest.h"
#include "analysis/backtestprizes.h"
#include "analysis/backtestreport.h"
#include "analysis/baseline.h"
#include "app/historymessages.h"
#include "history/drawhistory.h"
#include "history/history.h"
#include "ui/backtestmodel.h"
#include "ui/chartscale.h"
#include "ui/historysession.h"
#include "ui/layouttable.h"
#include "ui/toolwindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <limits>
#include <new>

namespace {

// Ten times a second at the least, as the run's progress is polled.
constexpr int kProgressInterval = 50; // ms

// Noon of the draw's day, as the chart's time axis counts it.
qint64 chartTime(const loto6::DrawDate &date)
{
    return QDateTime(QDate(date.year, date.month, date.day), QTime(12, 0)).toMSecsSinceEpoch();
}

QString askWithDialog(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("CSVで保存"), suggested,
                                        QStringLiteral("CSV ファイル (*.csv)"));
}

} // namespace

BacktestWindow::BacktestWindow(HistorySession &session, SavePathAsker askSavePath, QWidget *parent)
    : QWidget(parent), m_session(session),
      m_askSavePath(askSavePath ? std::move(askSavePath) : SavePathAsker(askWithDialog))
{
    setObjectName(QStringLiteral("backtestWindow"));
    setWindowTitle(QStringLiteral("予想の成績"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/resources/loto6-32.png")));
    setWindowFlag(Qt::Window);
    setFont(layout::defaultUiFont());
    createControls();
    layOutControls();
    connectControls();
    toolwindow::placeOnFirstShow(this, QSize(1280, 940));
}

BacktestWindow::~BacktestWindow()
{
    if (m_running) {
        m_progress->cancelRequested = true;
        m_run.waitForFinished();
    }
}

void BacktestWindow::createControls()
{
    const auto named = [this](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setParent(this);
        return widget;
    };
    m_sampled = named(new QCheckBox(QStringLiteral("抽選をまねる(&M)")), "sampled");
    m_sampled->setToolTip(QStringLiteral("乱数を使う予想を、厳密に計算する代わりにシードから"
                                         "抽選して検証します。"));
    m_seedCaption = named(new QLabel(QStringLiteral("シード(&S)")), "seedCaption");
    m_seed = named(new QSpinBox, "seed");
    m_seed->setRange(0, std::numeric_limits<int>::max());
    m_seed->setValue(1);
    m_seed->setEnabled(false);
    m_seedCaption->setBuddy(m_seed);
    m_runButton = named(new QPushButton(QStringLiteral("検証する(&R)")), "run");
    m_cancelButton = named(new QPushButton(QStringLiteral("キャンセル")), "cancel");
    m_cancelButton->setEnabled(false);
    m_progressBar = named(new QProgressBar, "progress");
    m_progressBar->setFormat(QStringLiteral("%v / %m 回"));
    m_span = named(new QLabel, "span");

    m_model = new BacktestModel(m_session.game(), this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(Qt::UserRole);
    m_table = named(new QTableView, "results");
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setTabKeyNavigation(false); // Tab goes on to the next control; arrows move
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    m_zNote = named(new QLabel(QStringLiteral(
                        "z は、平均的中数が偶然の期待値 0.837 から、偶然でも普通に生じるずれ"
                        "（標準誤差）の何倍離れているかを表します。p は、どの数字も同じ確率で"
                        "出る公平な抽選なら、偶然だけでこれ以上のずれが生じる確率です。"
                        "23 の手法を一度に調べているので、どれか一つの p が偶然小さくなることは"
                        "よくあります。補正後p はそれを見込んで（ホルムの方法で）大きくした p で、"
                        "これが 0.05 未満のときだけ「偶然より良い」「偶然より悪い」と判定します。"
                        "厳密な計算では、乱数を使う予想の回数は抽選を何度もまねたときの平均"
                        "（期待値）です。")),
                    "zNote");
    m_zNote->setWordWrap(true);

    m_methodBars = new QBarSet(QStringLiteral("この手法"), this);
    m_chanceBars = new QBarSet(QStringLiteral("偶然の期待値"), this);
    auto *series = new QBarSeries(this);
    series->append(m_methodBars);
    series->append(m_chanceBars);
    // The method's count over each of its bars: the bars of 4 to 6 hits are
    // too short to read on a scale of hundreds.
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPrecision(3);
    m_chart = new QChart;
    m_chart->addSeries(series);
    auto *hits = new QBarCategoryAxis(m_chart);
    for (int k = 0; k <= m_session.game().ticketNumbers(); ++k) {
        hits->append(QString::number(k));
    }
    hits->setTitleText(QStringLiteral("的中数"));
    auto *targets = new QValueAxis(m_chart);
    targets->setLabelFormat(QStringLiteral("%d"));
    targets->setTitleText(QStringLiteral("回数"));
    m_chart->addAxis(hits, Qt::AlignBottom);
    m_chart->addAxis(targets, Qt::AlignLeft);
    series->attachAxis(hits);
    series->attachAxis(targets);
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->setFont(font());
    m_chart->setTitleFont(font());
    m_chart->legend()->setFont(font());
    hits->setLabelsFont(font());
    hits->setTitleFont(font());
    targets->setLabelsFont(font());
    targets->setTitleFont(font());
    // The counts over the bars in the axes' colour: the theme writes them in
    // white, for labels inside the bars.
    m_methodBars->setLabelColor(hits->labelsColor());
    m_chanceBars->setLabelColor(Qt::transparent); // the table has the expected counts
    m_methodBars->setLabelFont(font());
    m_chanceBars->setLabelFont(font());
    m_chartView = named(new QChartView(m_chart), "chart");
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(220);
    m_chartView->setFocusPolicy(Qt::NoFocus); // nothing to do in it with the keyboard

    m_yenNote = named(new QLabel, "yenNote");
    m_yenNote->setWordWrap(true);

    m_methodBalance = new QLineSeries(this);
    m_methodBalance->setName(QStringLiteral("この手法"));
    m_chanceBalance = new QLineSeries(this);
    m_chanceBalance->setName(QStringLiteral("でたらめに選んだ場合"));
    m_balanceChart = new QChart;
    m_balanceChart->addSeries(m_methodBalance);
    m_balanceChart->addSeries(m_chanceBalance);
    m_balanceDates = new QDateTimeAxis(m_balanceChart);
    m_balanceDates->setFormat(QStringLiteral("yyyy年"));
    m_balanceDates->setTitleText(QStringLiteral("抽せん日"));
    m_balanceYen = new QValueAxis(m_balanceChart);
    m_balanceYen->setLabelFormat(QStringLiteral("%.0f"));
    m_balanceYen->setTitleText(QStringLiteral("収支（円）"));
    m_balanceChart->addAxis(m_balanceDates, Qt::AlignBottom);
    m_balanceChart->addAxis(m_balanceYen, Qt::AlignLeft);
    for (QLineSeries *line : {m_methodBalance, m_chanceBalance}) {
        line->attachAxis(m_balanceDates);
        line->attachAxis(m_balanceYen);
    }
    m_balanceChart->legend()->setAlignment(Qt::AlignBottom);
    m_balanceChart->setFont(font());
    m_balanceChart->setTitleFont(font());
    m_balanceChart->legend()->setFont(font());
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_balanceDates),
                                static_cast<QAbstractAxis *>(m_balanceYen)}) {
        axis->setLabelsFont(font());
        axis->setTitleFont(font());
    }
    m_balanceView = named(new QChartView(m_balanceChart), "balanceChart");
    m_balanceView->setRenderHint(QPainter::Antialiasing);
    m_balanceView->setMinimumHeight(220);
    m_balanceView->setFocusPolicy(Qt::NoFocus);

    m_saveButton = named(new QPushButton(QStringLiteral("CSVで保存…")), "saveCsv");
    m_saveButton->setEnabled(false);
    m_status = named(new QLabel, "status");
    // Escape stops a run first, and closes the window only when none runs.
    m_closeButton = toolwindow::addCloseButton(this, [this] {
        if (!isRunning()) {
            return false;
        }
        cancelRun();
        return true;
    });
}

void BacktestWindow::layOutControls()
{
    auto *runRow = new QHBoxLayout;
    runRow->addWidget(m_sampled);
    runRow->addWidget(m_seedCaption);
    runRow->addWidget(m_seed);
    runRow->addWidget(m_runButton);
    runRow->addWidget(m_cancelButton);
    runRow->addWidget(m_progressBar, 1);

    // The table over its whole width, the note on z right under it, and the
    // chart of the selected row below; the splitter shares out the height.
    auto *upper = new QWidget(this);
    upper->setObjectName(QStringLiteral("tableAndNote"));
    auto *tableAndNote = new QVBoxLayout(upper);
    tableAndNote->setContentsMargins(0, 0, 0, 0);
    tableAndNote->addWidget(m_table, 1);
    tableAndNote->addWidget(m_zNote);
    tableAndNote->addWidget(m_yenNote);
    // The hits and the balance side by side.
    auto *charts = new QSplitter(Qt::Horizontal, this);
    charts->setObjectName(QStringLiteral("charts"));
    charts->addWidget(m_chartView);
    charts->addWidget(m_balanceView);
    charts->setChildrenCollapsible(false);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("split"));
    split->addWidget(upper);
    split->addWidget(charts);
    split->setSizes({590, 300}); // in proportion: all 23 rows, and a chart to read
    split->setChildrenCollapsible(false);

    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(m_saveButton);
    saveRow->addWidget(m_status, 1);
    saveRow->addWidget(m_closeButton);

    auto *column = new QVBoxLayout(this);
    column->addLayout(runRow);
    column->addWidget(m_span);
    column->addWidget(split, 1);
    column->addLayout(saveRow);

    setTabOrder(m_sampled, m_seed);
    setTabOrder(m_seed, m_runButton);
    setTabOrder(m_runButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_table);
    setTabOrder(m_table, m_saveButton);
    setTabOrder(m_saveButton, m_closeButton);
}

void BacktestWindow::connectControls()
{
    connect(m_sampled, &QCheckBox::toggled, m_seed, &QSpinBox::setEnabled);
    connect(m_runButton, &QPushButton::clicked, this, &BacktestWindow::startRun);
    connect(m_cancelButton, &QPushButton::clicked, this, &BacktestWindow::cancelRun);
    connect(&m_run, &QFutureWatcherBase::finished, this, &BacktestWindow::runFinished);
    connect(m_saveButton, &QPushButton::clicked, this, &BacktestWindow::saveCsv);
    connect(&m_progressTimer, &QTimer::timeout, this, &BacktestWindow::showProgress);
    connect(&m_session, &HistorySession::changed, this, &BacktestWindow::historyChanged);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &BacktestWindow::showSelectedRow);
    m_progressTimer.setInterval(kProgressInterval);
}

void BacktestWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_model->result() && !isRunning()) {
        startRun();
    }
}

void BacktestWindow::historyChanged()
{
    m_model->clear();
    m_span->clear();
    m_saveButton->setEnabled(false);
    showSelectedRow();
    if (isRunning()) {
        m_runAgainWhenDone = isVisible();
        m_progress->cancelRequested = true;
    } else if (isVisible()) {
        startRun();
    }
}

void BacktestWindow::startRun()
{
    if (isRunning()) {
        return;
    }
    if (m_session.status() != loto6::ReadStatus::Ok) {
        m_status->setText(
            historymessages::unreadableLine(m_session.status(), m_session.historyFile()));
        return;
    }
    const std::shared_ptr<const loto6::History> history = m_session.sharedHistory();
    loto6::BacktestOptions options;
    options.mode =
        m_sampled->isChecked() ? loto6::BacktestMode::Sampled : loto6::BacktestMode::Exact;
    options.seed = static_cast<std::uint64_t>(m_seed->value());
    options.prizes = loto6::prizeTableOf(m_session.game(), m_session.details());
    m_progress = std::make_shared<loto6::BacktestProgress>();

    m_progressBar->setRange(0, std::max(1, history->drawCount() - 1));
    m_progressBar->setValue(0);
    m_status->setText(QStringLiteral("検証しています…"));
    m_runButton->setEnabled(false);
    m_sampled->setEnabled(false);
    m_seed->setEnabled(false);
    m_cancelButton->setEnabled(true);
    m_saveButton->setEnabled(false);
    m_running = true;
    m_outOfMemory = std::make_shared<std::atomic<bool>>(false);
    m_run.setFuture(
        QtConcurrent::run([history, options, progress = m_progress,
                           outOfMemory = m_outOfMemory]() -> std::optional<loto6::BacktestResult> {
            try {
                return loto6::runBacktest(*history, options, progress.get());
            } catch (const std::bad_alloc &) {
                *outOfMemory = true;
                return std::nullopt;
            }
        }));
    m_progressTimer.start();
}

void BacktestWindow::cancelRun()
{
    if (isRunning()) {
        m_progress->cancelRequested = true;
        m_cancelButton->setEnabled(false);
        m_status->setText(QStringLiteral("キャンセルしています…"));
    }
}

void BacktestWindow::showProgress()
{
    if (m_progress) {
        m_progressBar->setValue(m_progress->targetsDone.load());
    }
}

void BacktestWindow::runFinished()
{
    m_progressTimer.stop();
    m_running = false;
    const std::optional<loto6::BacktestResult> outcome = m_run.result();
    showProgress();
    m_runButton->setEnabled(true);
    m_sampled->setEnabled(true);
    m_seed->setEnabled(m_sampled->isChecked());
    m_cancelButton->setEnabled(false);
    if (m_runAgainWhenDone) {
        m_runAgainWhenDone = false;
        startRun();
        return;
    }
    if (!outcome) {
        m_status->setText(
            *m_outOfMemory
                ? QStringLiteral("メモリーが足りないため、最後まで検証できませんでした。")
                : QStringLiteral("キャンセルしました。"));
        return;
    }
    m_status->clear();
    showResult(*outcome);
}

void BacktestWindow::showResult(const loto6::BacktestResult &result)
{
    m_model->setResult(result);
    m_span->setText(QString::fromStdString(loto6::spanText(result)));
    const bool priced = !result.rows.empty() &&
                        loto6::rowPrizes(*result.game, result.rows.front(), result.prizes).known();
    m_yenNote->setText(
        priced
            ? QStringLiteral(
                  "期待当せん金は、各回に公表された１口の当せん金をその回に各等級が当たる確率で"
                  "重み付けした１回あたりの平均（抽選をまねたときは実際に当たった額の平均）、"
                  "還元率はその200円に対する割合です。その回に当せんがなく金額が公表されて"
                  "いない等級は 0円として数えています。金額の大半は1等・2等が当たるかどうかで"
                  "決まるため、判定には使っていません。")
            : QStringLiteral("当せん金などの詳細がない履歴のため、期待当せん金と還元率は"
                             "空欄です（公表されている過去の抽選結果を取り込むと加わります）。"));
    m_balanceView->setVisible(priced);
    m_saveButton->setEnabled(true);
    m_table->selectRow(0);
    showSelectedRow();
}

void BacktestWindow::showSelectedRow()
{
    const QModelIndex current = m_sorted->mapToSource(m_table->currentIndex());
    const auto &result = m_model->result();
    m_methodBars->remove(0, m_methodBars->count());
    m_chanceBars->remove(0, m_chanceBars->count());
    if (!result || !current.isValid()) {
        m_chart->setTitle(QString());
        return;
    }
    const loto6::RowResult &row = result->rows[static_cast<std::size_t>(current.row())];
    double highest = 1;
    for (int k = 0; k <= m_session.game().ticketNumbers(); ++k) {
        const double expected = row.targets * loto6::hitChance(*result->game, k);
        m_methodBars->append(row.hitCounts[static_cast<std::size_t>(k)]);
        m_chanceBars->append(expected);
        highest = std::max({highest, expected, row.hitCounts[static_cast<std::size_t>(k)]});
    }
    // Room above the tallest bar for its count.
    chartscale::setRoundRange(qobject_cast<QValueAxis *>(m_chart->axes(Qt::Vertical).front()),
                              highest * 1.08);
    m_chart->setTitle(QStringLiteral("%1：的中数ごとの回数（%2回）")
                          .arg(QString::fromStdString(row.name))
                          .arg(row.targets));
    showBalance(*result, static_cast<std::size_t>(current.row()));
}

// One ticket a draw from the first target on, at the published amounts.
void BacktestWindow::showBalance(const loto6::BacktestResult &result, std::size_t row)
{
    const loto6::RowResult &method = result.rows[row];
    const loto6::DetailsByDraw &details = m_session.details();
    double low = 0;
    double high = 0;
    const auto pointsOf = [&](bool chance) {
        QList<QPointF> points;
        for (const loto6::BalancePoint &point :
             loto6::balanceOver(*result.game, method, result.prizes, chance)) {
            const loto6::DrawDetails *draw = loto6::detailsOf(details, point.drawNumber);
            if (draw == nullptr) {
                continue; // the details changed since the run; it is run again
            }
            points.append(QPointF(static_cast<qreal>(chartTime(draw->date)), point.balance));
            low = std::min(low, point.balance);
            high = std::max(high, point.balance);
        }
        return points;
    };
    m_methodBalance->replace(pointsOf(false));
    m_chanceBalance->replace(pointsOf(true));
    if (m_methodBalance->count() == 0) {
        m_balanceChart->setTitle(QString());
        return;
    }
    m_balanceDates->setRange(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_methodBalance->at(0).x())),
        QDateTime::fromMSecsSinceEpoch(
            static_cast<qint64>(m_methodBalance->at(m_methodBalance->count() - 1).x())));
    m_balanceYen->setRange(low, high);
    m_balanceYen->applyNiceNumbers();
    m_balanceChart->setTitle(QStringLiteral("%1：毎回１口（200円）買った収支（%2回）")
                                 .arg(QString::fromStdString(method.name))
                                 .arg(m_methodBalance->count()));
}

void BacktestWindow::saveCsv()
{
    const auto &result = m_model->result();
    if (!result) {
        return;
    }
    const QString path = m_askSavePath(this, QStringLiteral("予想の成績.csv"));
    if (path.isEmpty()) {
        return;
    }
    const std::string csv = loto6::csvText(*result);
    // Written beside it and renamed over it: a failed save leaves a file that
    // was there as it was.
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(csv.data(), static_cast<qint64>(csv.size())) ==
                           static_cast<qint64>(csv.size()) &&
                       file.commit();
    m_status->setText(saved ? QStringLiteral("保存しました: %1").arg(path)
                            : QStringLiteral("保存できませんでした: %1").arg(path));
}
