#include "ui/statswindow.h"

#include "analysis/numberstats.h"
#include "app/historymessages.h"
#include "history/drawhistory.h"
#include "texts/importtexts.h"
#include "ui/chartscale.h"
#include "ui/historysession.h"
#include "ui/layouttable.h"
#include "ui/numberstatsmodel.h"
#include "ui/statscolours.h"
#include "ui/toolwindow.h"

#include <QBarSet>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <limits>

namespace {

// The position of a band here is also the position of its bar set in m_bandSets: createChart() and
// showChart() both walk this array, and m_bandSets has three places to match. The order is also
// that of the sets in the stack.
constexpr std::array kBands{loto6::FrequencyBand::Most, loto6::FrequencyBand::Least,
                            loto6::FrequencyBand::Middle};

QString spanCaption(int span)
{
    return span == loto6::kWholeHistory ? QStringLiteral("全て")
                                        : QStringLiteral("最新%1回").arg(span);
}

} // namespace

StatsWindow::StatsWindow(HistorySession &session, QWidget *parent)
    : QWidget(parent), m_session(session),
      m_history(std::make_shared<const loto6::History>(session.game())),
      m_span(loto6::kWholeHistory), m_model(new NumberStatsModel(this)),
      m_sorted(new QSortFilterProxyModel(this))
{
    setObjectName(QStringLiteral("StatsWindow"));
    setWindowTitle(QStringLiteral("出現傾向"));
    setWindowIcon(layout::programIcon());
    setWindowFlag(Qt::Window);
    setFont(layout::defaultUiFont());

    m_sorted->setSourceModel(m_model);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *chartPanel = new QWidget(this);
    auto *chartColumn = new QVBoxLayout(chartPanel);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->addWidget(createChart(), 1);
    chartColumn->addWidget(m_summary);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(createTable());
    splitter->addWidget(chartPanel);
    splitter->setStretchFactor(1, 1);

    auto *column = new QVBoxLayout(this);
    column->addWidget(createSpanChooser());
    column->addWidget(splitter, 1);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    QPushButton *close = toolwindow::addCloseButton(this);
    closeRow->addWidget(close);
    column->addLayout(closeRow);
    // The spans, the table, 閉じる; the chart is only to look at.
    setTabOrder(m_spans->buttons().constLast(), m_table);
    setTabOrder(m_table, close);

    connect(&m_session, &HistorySession::changed, this, &StatsWindow::reloadHistory);
    reloadHistory();
    fitTableWidth();
    toolwindow::placeOnFirstShow(this, QSize(1100, 680));
}

QWidget *StatsWindow::createSpanChooser()
{
    auto *box = new QGroupBox(QStringLiteral("範囲"), this);
    box->setObjectName(QStringLiteral("spanBox"));
    auto *row = new QHBoxLayout(box);
    // The group keeps the buttons in the order they are added, so its last one is the last span
    // offered; the constructor links the table to that one in the tab order.
    m_spans = new QButtonGroup(this);
    for (const int span : loto6::kOfferedSpans) {
        auto *option = new QRadioButton(spanCaption(span), box);
        option->setObjectName(span == loto6::kWholeHistory ? QStringLiteral("spanAll")
                                                           : QStringLiteral("span%1").arg(span));
        // m_span is set in the constructor's initialiser list, before this runs, so the button of
        // the span in force starts checked. setChecked() does not emit clicked, so checking it
        // here would not call chooseSpan().
        option->setChecked(span == m_span);
        m_spans->addButton(option);
        row->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, span] { chooseSpan(span); });
    }
    m_range = new QLabel(box);
    m_range->setObjectName(QStringLiteral("range"));
    row->addSpacing(16);
    row->addWidget(m_range, 1);
    return box;
}

QTableView *StatsWindow::createTable()
{
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // Sets the order for the start and the arrow in the header; with sorting enabled, a click on a
    // header changes it later.
    m_table->sortByColumn(NumberStatsModel::NumberColumn, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false); // Tab goes on to the next control; arrows move
    m_table->setAlternatingRowColors(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    return m_table;
}

QChartView *StatsWindow::createChart()
{
    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("本数字の出現回数"));
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->setAlignment(Qt::AlignBottom);

    // One set per band: each number has its count in its own band's set and 0
    // in the others, so that stacked they make one bar of the band's colour.
    auto *bars = new QStackedBarSeries;
    bars->setBarWidth(0.75);
    for (std::size_t b = 0; b < kBands.size(); ++b) {
        m_bandSets[b] = new QBarSet(statscolours::bandName(kBands[b]));
        m_bandSets[b]->setColor(statscolours::barColour(kBands[b]));
        m_bandSets[b]->setBorderColor(statscolours::barColour(kBands[b]));
        bars->append(m_bandSets[b]);
    }
    m_chart->addSeries(bars);
    connect(bars, &QStackedBarSeries::hovered, this, [this](bool entered, int index) {
        if (entered) {
            const loto6::NumberFigures &figures = m_model->statistics().numbers.at(index);
            QToolTip::showText(
                QCursor::pos(),
                QStringLiteral("%1: 本数字として%2回").arg(figures.number).arg(figures.mainCount));
        }
    });

    m_expected = new QLineSeries;
    QPen pen(QColor(0x20, 0x20, 0x20));
    pen.setWidthF(2.0);
    pen.setStyle(Qt::DashLine);
    m_expected->setPen(pen);
    m_chart->addSeries(m_expected);

    // The bars stand at 0 to N - 1; 1, every fifth number and N are written
    // under their bars, as all N would not fit side by side in a narrow chart.
    m_numbersAxis = new QCategoryAxis;
    m_numbersAxis->setRange(-0.5, m_session.game().highestNumber - 0.5);
    m_numbersAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_numbersAxis->append(QStringLiteral("1"), 0);
    for (int n = 5; n < m_session.game().highestNumber; n += 5) {
        m_numbersAxis->append(QString::number(n), n - 1);
    }
    m_numbersAxis->append(QString::number(m_session.game().highestNumber),
                          m_session.game().highestNumber - 1);
    m_numbersAxis->setGridLineVisible(false);
    m_numbersAxis->setTitleText(QStringLiteral("数字"));
    m_chart->addAxis(m_numbersAxis, Qt::AlignBottom);
    m_countAxis = new QValueAxis;
    m_countAxis->setLabelFormat(QStringLiteral("%d"));
    m_countAxis->setTitleText(QStringLiteral("回数"));
    m_chart->addAxis(m_countAxis, Qt::AlignLeft);
    for (QAbstractSeries *series : m_chart->series()) {
        series->attachAxis(m_numbersAxis);
        series->attachAxis(m_countAxis);
    }

    auto *view = new QChartView(m_chart, this);
    view->setObjectName(QStringLiteral("chart"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    view->setMinimumSize(520, 300); // narrower, the numbers under the bars would not fit
    return view;
}

// Wide enough for every column without scrolling sideways.
void StatsWindow::fitTableWidth()
{
    // The minimum is the width of the columns, the frame on both sides and a vertical scroll bar.
    // Without room for that bar it would cover part of the last column, which could not be
    // scrolled into view with the horizontal bar switched off.
    m_table->resizeColumnsToContents();
    m_table->setMinimumWidth(m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                             m_table->verticalScrollBar()->sizeHint().width());
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void StatsWindow::reloadHistory()
{
    m_readFailed = m_session.status() != loto6::ReadStatus::Ok;
    m_history = m_session.sharedHistory();
    showStatistics();
}

void StatsWindow::chooseSpan(int span)
{
    // A radio button emits clicked even when it is checked already; the figures are then left as
    // they are.
    if (span == m_span) {
        return;
    }
    m_span = span;
    showStatistics();
}

void StatsWindow::showStatistics()
{
    m_model->setStatistics(
        loto6::numberStatistics(m_history->game(), m_history->draws(), m_span), drawCount(),
        [this](int drawNumber) {
            const loto6::DrawDetails *details = loto6::detailsOf(m_session.details(), drawNumber);
            return details != nullptr ? QString::fromStdString(loto6::japaneseDate(details->date))
                                      : QString();
        });
    m_range->setText(spanText());
    showChart();
    m_summary->setText(summaryText());
}

void StatsWindow::showChart()
{
    const loto6::NumberStatistics &statistics = m_model->statistics();
    int highest = 0;
    for (std::size_t b = 0; b < kBands.size(); ++b) {
        QList<qreal> counts;
        for (const loto6::NumberFigures &figures : statistics.numbers) {
            const bool inBand = m_model->bands().at(figures.number - 1) == kBands[b];
            counts.append(inBand ? figures.mainCount : 0);
            highest = std::max(highest, figures.mainCount);
        }
        m_bandSets[b]->remove(0, m_bandSets[b]->count());
        m_bandSets[b]->append(counts);
    }
    // Across the whole width: the categories lie at 0 to N - 1.
    m_expected->replace(
        QList<QPointF>{{-0.5, statistics.expectedCount},
                       {m_session.game().highestNumber - 0.5, statistics.expectedCount}});
    m_expected->setName(
        QStringLiteral("期待回数 %1").arg(QString::number(statistics.expectedCount, 'f', 2)));
    const double top = std::max<double>(highest, statistics.expectedCount);
    chartscale::setRoundRange(m_countAxis, top * 1.05);
}

int StatsWindow::drawCount() const
{
    return m_history->drawCount();
}

QString StatsWindow::spanText() const
{
    // The span comes from the figures and not from m_span, which may ask for more draws than there
    // are or for the whole history. With 2097 draws and a span of 50 the first draw is 2097 - 50 +
    // 1 = 2048.
    const int span = m_model->statistics().span;
    if (span == 0) {
        return QStringLiteral("抽選結果がありません");
    }
    const int newest = drawCount();
    return QStringLiteral("第%1回から第%2回までの%3回分")
        .arg(newest - span + 1)
        .arg(newest)
        .arg(span);
}

QString StatsWindow::summaryText() const
{
    const loto6::NumberStatistics &statistics = m_model->statistics();
    if (m_readFailed) {
        return historymessages::unreadableLine(m_session.status(), m_session.historyFile());
    }
    const loto6::Game &game = m_session.game();
    const QString chance = QStringLiteral("%1/%2").arg(game.mainNumbers).arg(game.highestNumber);
    if (statistics.span == 0) {
        return QStringLiteral("抽選結果がまだないため数えられませんが、"
                              "どの数字も毎回同じ %1 の確率で選ばれます。")
            .arg(chance);
    }
    const QString span = statistics.span == drawCount()
                             ? QStringLiteral("全%1回").arg(statistics.span)
                             : QStringLiteral("最新%1回").arg(statistics.span);
    return QStringLiteral("%1の本数字の出方をカイ二乗検定（自由度%2）で調べるとカイ二乗値は%3"
                          "（1回の本数字%4個が互いに違うため、ピアソンの値に %5/%6 を掛けたもの）、"
                          "p値は%7で、これらは過去の結果を数えただけの記述的な数字であり、"
                          "どの数字も毎回同じ %8 の確率で選ばれます。")
        .arg(span)
        .arg(statistics.degreesOfFreedom)
        .arg(QString::number(statistics.chiSquare, 'f', 2))
        .arg(game.mainNumbers)
        .arg(game.highestNumber - 1)
        .arg(game.highestNumber - game.mainNumbers)
        .arg(QString::number(statistics.pValue, 'f', 4))
        .arg(chance);
}
