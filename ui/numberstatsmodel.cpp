#include "ui/numberstatsmodel.h"

#include "ui/statscolours.h"

#include <QBrush>

namespace {

// A count as a number, so that the sort proxy orders it as one.
QVariant value(const loto6::NumberFigures &figures, int column)
{
    switch (column) {
    case NumberStatsModel::NumberColumn:
        return figures.number;
    case NumberStatsModel::MainColumn:
        return figures.mainCount;
    case NumberStatsModel::BonusColumn:
        return figures.bonusCount;
    case NumberStatsModel::SinceColumn:
        return figures.drawsSinceLast;
    case NumberStatsModel::LongestGapColumn:
        return figures.longestGap;
    // The expected count ends up here too, because it belongs to the whole table and not to one
    // number; data() answers it before calling this.
    default:
        return {};
    }
}

} // namespace

// The bands are computed from m_statistics, so that member has to be declared before m_bands in
// the class.
NumberStatsModel::NumberStatsModel(QObject *parent)
    : QAbstractTableModel(parent), m_bands(loto6::frequencyBands(m_statistics))
{
}

QString NumberStatsModel::lastDrawnText(const loto6::NumberFigures &figures) const
{
    // With newest draw 2000 and 3 draws since, this gives 1997; 0 draws since gives the newest
    // draw itself.
    const int drawNumber = m_newestDraw - figures.drawsSinceLast;
    // A gap as long as the span means the number did not come up within it, so there is no draw to
    // name.
    if (!m_dateOf || figures.drawsSinceLast >= m_statistics.span || drawNumber < 1) {
        return {};
    }
    const QString date = m_dateOf(drawNumber);
    return date.isEmpty() ? QString()
                          : QStringLiteral("前回 %1（第%2回）").arg(date).arg(drawNumber);
}

void NumberStatsModel::setStatistics(const loto6::NumberStatistics &statistics, int newestDraw,
                                     std::function<QString(int drawNumber)> dateOf)
{
    m_newestDraw = newestDraw;
    m_dateOf = std::move(dateOf);
    beginResetModel();
    m_statistics = statistics;
    // Recomputed inside the reset, so that a view never pairs new counts with old tints.
    m_bands = loto6::frequencyBands(m_statistics);
    endResetModel();
}

int NumberStatsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_statistics.numbers.size());
}

int NumberStatsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NumberStatsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const loto6::NumberFigures &figures = m_statistics.numbers.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == ExpectedColumn) {
            return QString::number(m_statistics.expectedCount, 'f', 2);
        }
        return value(figures, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const loto6::FrequencyBand band = m_bands.at(index.row());
        if (band == loto6::FrequencyBand::Middle) {
            return {};
        }
        return QBrush(statscolours::rowTint(band));
    }
    case Qt::ForegroundRole: // dark text on the pale tints, whatever the desktop's colours
        return m_bands.at(index.row()) == loto6::FrequencyBand::Middle
                   ? QVariant()
                   : QVariant(QColor(Qt::black));
    case Qt::ToolTipRole: {
        if (index.column() == SinceColumn) {
            if (QString last = lastDrawnText(figures); !last.isEmpty()) {
                return last;
            }
        }
        const loto6::FrequencyBand band = m_bands.at(index.row());
        return band == loto6::FrequencyBand::Middle ? QVariant() : statscolours::bandName(band);
    }
    default:
        return {};
    }
}

QVariant NumberStatsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case NumberColumn:
        return QStringLiteral("数字");
    case MainColumn:
        return QStringLiteral("本数字");
    case BonusColumn:
        return QStringLiteral("ボーナス");
    case ExpectedColumn:
        return QStringLiteral("期待回数");
    case SinceColumn:
        return QStringLiteral("前回から");
    case LongestGapColumn:
        return QStringLiteral("最長間隔");
    default:
        return {};
    }
}
