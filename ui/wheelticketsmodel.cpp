#include "ui/wheelticketsmodel.h"

void WheelTicketsModel::setTickets(std::vector<loto6::Ticket> tickets)
{
    beginResetModel();
    m_tickets = std::move(tickets);
    endResetModel();
}

int WheelTicketsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_tickets.size());
}

int WheelTicketsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(loto6::Ticket{}.size());
}

QVariant WheelTicketsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const int number =
        m_tickets[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant WheelTicketsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return {};
    }
    return orientation == Qt::Vertical ? QVariant(QString::number(section + 1))
                                       : QVariant(QStringLiteral("%1").arg(section + 1));
}
