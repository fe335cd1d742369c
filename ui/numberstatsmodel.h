// The number statistics as a table of 43 rows, one for each number, with the
// columns of loto6 --stats. The counts are given as numbers, so that a sort
// proxy orders them as numbers; the rows of the ten most and the ten least
// frequent numbers carry the colours of their bars in the chart.
#pragma once

#include "analysis/numberstats.h"

#include <QAbstractTableModel>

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

    void setStatistics(const loto6::NumberStatistics &statistics);
    const loto6::NumberStatistics &statistics() const { return m_statistics; }
    const std::array<loto6::FrequencyBand, loto6::kHighestNumber> &bands() const { return m_bands; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    loto6::NumberStatistics m_statistics;
    std::array<loto6::FrequencyBand, loto6::kHighestNumber> m_bands{};
};
