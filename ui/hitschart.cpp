#include "ui/hitschart.h"

#include "analysis/baseline.h"
#include "history/game.h"
#include "texts/methodtexts.h"
#include "ui/chartscale.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>
#include <algorithm>

HitsChart::HitsChart(const loto6::Game &game, const QFont &font, QWidget *parent)
    : QChartView(new QChart, parent), m_chart(chart()),
      m_methodBars(new QBarSet(QStringLiteral("この手法"), this)),
      m_chanceBars(new QBarSet(QStringLiteral("偶然の期待値"), this))
{
    auto *series = new QBarSeries(this);
    series->append(m_methodBars);
    series->append(m_chanceBars);
    // The method's count over each of its bars: the bars of the most hits are
    // too short to read on a scale of hundreds.
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPrecision(3);
    m_chart->addSeries(series);
    auto *hits = new QBarCategoryAxis(m_chart);
    for (int k = 0; k <= game.ticketNumbers(); ++k) {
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
    m_chart->setFont(font);
    m_chart->setTitleFont(font);
    m_chart->legend()->setFont(font);
    hits->setLabelsFont(font);
    hits->setTitleFont(font);
    targets->setLabelsFont(font);
    targets->setTitleFont(font);
    // The counts over the bars in the axes' colour: the theme writes them in
    // white, for labels inside the bars.
    m_methodBars->setLabelColor(hits->labelsColor());
    m_chanceBars->setLabelColor(Qt::transparent); // the table has the expected counts
    m_methodBars->setLabelFont(font);
    m_chanceBars->setLabelFont(font);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
    setFocusPolicy(Qt::NoFocus); // nothing to do in it with the keyboard
}

void HitsChart::clear()
{
    m_methodBars->remove(0, m_methodBars->count());
    m_chanceBars->remove(0, m_chanceBars->count());
    m_chart->setTitle(QString());
}

void HitsChart::showRow(const loto6::BacktestResult &result, std::size_t row)
{
    clear();
    const loto6::RowResult &method = result.rows[row];
    double highest = 1;
    for (int k = 0; k <= result.game->ticketNumbers(); ++k) {
        const double expected = method.targets * loto6::hitChance(*result.game, k);
        m_methodBars->append(method.hitCounts[static_cast<std::size_t>(k)]);
        m_chanceBars->append(expected);
        highest = std::max({highest, expected, method.hitCounts[static_cast<std::size_t>(k)]});
    }
    // Room above the tallest bar for its count.
    chartscale::setRoundRange(qobject_cast<QValueAxis *>(m_chart->axes(Qt::Vertical).front()),
                              highest * 1.08);
    m_chart->setTitle(QStringLiteral("%1：的中数ごとの回数（%2回）")
                          .arg(QString::fromStdString(loto6::rowName(method.method)))
                          .arg(method.targets));
}
