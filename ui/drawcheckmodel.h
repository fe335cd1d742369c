// Each ticket line against the chosen draw, one row a line: the line number,
// the six numbers (the matched ones bold and coloured, and named in the
// accessible text), the count of matches, the matched numbers and the tier.
#pragma once

#include "analysis/ticketcheck.h"

#include <QAbstractTableModel>
#include <vector>

class DrawCheckModel : public QAbstractTableModel
{
public:
    struct Row
    {
        int lineNumber = 0;
        loto6::DrawCheck check;
    };

    enum Column
    {
        LineColumn,
        FirstNumberColumn,
        HitsColumn = FirstNumberColumn + 6,
        MatchedColumn,
        TierColumn,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<Row> rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static QVariant numberData(const loto6::DrawCheck &check, int number, int role);

    std::vector<Row> m_rows;
};
