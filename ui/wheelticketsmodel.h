// The tickets of a wheel as a read-only table: one row a ticket, its six
// numbers in six columns (as two digits), rows numbered from 1. A model
// rather than items, as the full wheel of 24 numbers has 134,596 rows.
#pragma once

#include "analysis/prize.h"

#include <QAbstractTableModel>
#include <vector>

class WheelTicketsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTickets(std::vector<loto6::Ticket> tickets);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<loto6::Ticket> m_tickets;
};
