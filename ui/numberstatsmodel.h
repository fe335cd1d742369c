// The number statistics as a table of 43 rows, one for each number, with the
// columns of loto6 --stats. The counts are given as numbers, so that a sort
// proxy orders them as numbers; the rows of the ten most and the ten least
// frequent numbers carry the colours of their bars in the chart. 前回から
// also tells the date of that draw, where it is known, as its tooltip.
#pragma once

#include "analysis/numberstats.h"

#include <QAbstractTableModel>
#include <functional>

class NumberStatsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NumberColumn,
        MainColumn,
        BonusColumn,
        ExpectedColumn,
        SinceColumn,
        LongestGapColumn,
        ColumnCount
    };

    explicit NumberStatsModel(QObject *parent = nullptr);

    // newestDraw is the number of the newest draw counted; lastDates gives the
    // date of a draw (empty when unknown), for 前回から as a date.
    void setStatistics(const loto6::NumberStatistics &statistics, int newestDraw = 0,
                       std::function<QString(int drawNumber)> dateOf = {});
    const loto6::NumberStatistics &statistics() const { return m_statistics; }
    const std::vector<loto6::FrequencyBand> &bands() const { return m_bands; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // "前回 2026年4月27日（第2097回）", empty when not in the span or no date.
    QString lastDrawnText(const loto6::NumberFigures &figures) const;

    loto6::NumberStatistics m_statistics;
    int m_newestDraw = 0;
    std::function<QString(int)> m_dateOf;
    std::vector<loto6::FrequencyBand> m_bands;
};
