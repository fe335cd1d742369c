#include "ui/backtestmodel.h"

#include "analysis/baseline.h"
#include "texts/backtesttexts.h"

namespace {

using loto6::column::kAdjustedP;
using loto6::column::kFirstHit;
using loto6::column::kMean;
using loto6::column::kName;
using loto6::column::kP;
using loto6::column::kZ;

bool isVerdictColumn(const loto6::Game &game, int column)
{
    return column == static_cast<int>(loto6::reportColumns(game).size()) - 1;
}

bool isHitColumn(const loto6::Game &game, int column)
{
    return column >= kFirstHit && column < loto6::firstTierColumn(game);
}

bool isTierColumn(const loto6::Game &game, int column)
{
    return column >= loto6::firstTierColumn(game) && column < loto6::tierEndColumn(game);
}

// What chance alone gives for that column on the row's targets.
double expectedCount(const loto6::Game &game, const loto6::RowResult &row, int column)
{
    if (isHitColumn(game, column)) {
        return row.targets * loto6::hitChance(game, column - kFirstHit);
    }
    return row.targets * loto6::tierChance(game, loto6::tierAt(static_cast<std::size_t>(
                                                     column - loto6::firstTierColumn(game))));
}

QString cellText(const loto6::Game &game, const loto6::BacktestResult &result,
                 const loto6::RowResult &row, int column)
{
    const std::vector<std::string> cells = loto6::reportCells(result, row);
    QString cell = QString::fromStdString(cells[static_cast<std::size_t>(column)]);
    if (column == kZ && row.z() < 0 && cell.startsWith(QLatin1Char('-'))) {
        cell.replace(0, 1, QChar(0x2212)); // a real minus sign, as in the verdict
    }
    if (isHitColumn(game, column) || isTierColumn(game, column)) {
        cell += QStringLiteral(" (%1)").arg(
            QString::fromStdString(loto6::expectedCountText(expectedCount(game, row, column))));
    }
    return cell;
}

} // namespace

void BacktestModel::setResult(const loto6::BacktestResult &result)
{
    beginResetModel();
    m_result = result;
    endResetModel();
}

void BacktestModel::clear()
{
    beginResetModel();
    m_result.reset();
    endResetModel();
}

int BacktestModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_result ? 0 : static_cast<int>(m_result->rows.size());
}

int BacktestModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(loto6::reportColumns(m_game).size());
}

QVariant BacktestModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_result) {
        return {};
    }
    const loto6::RowResult &row = m_result->rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(m_game, *m_result, row, index.column());
    case Qt::UserRole:
        return sortValue(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return index.column() == kName || isVerdictColumn(m_game, index.column())
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

// Numbers by their value; the methods and the verdicts in the order of the
// report and of z.
QVariant BacktestModel::sortValue(int rowNumber, int column) const
{
    const loto6::RowResult &row = m_result->rows[static_cast<std::size_t>(rowNumber)];
    if (column == kName) {
        return rowNumber;
    }
    if (column == kMean) {
        return row.meanHits();
    }
    if (column == kZ || isVerdictColumn(m_game, column)) {
        return row.z();
    }
    if (column == kP) {
        return row.p();
    }
    if (column == kAdjustedP) {
        return row.adjustedP;
    }
    if (isHitColumn(m_game, column)) {
        return row.hitCounts[static_cast<std::size_t>(column - kFirstHit)];
    }
    if (isTierColumn(m_game, column)) {
        return row.tierCounts[static_cast<std::size_t>(column - loto6::firstTierColumn(m_game))];
    }
    return row.targets;
}

QVariant BacktestModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(
            loto6::reportColumns(m_game)[static_cast<std::size_t>(section)].caption);
    }
    if (role == Qt::ToolTipRole &&
        (isHitColumn(m_game, section) || isTierColumn(m_game, section))) {
        return m_result && m_result->mode == loto6::BacktestMode::Exact
                   ? QStringLiteral("回数の期待値（括弧内は偶然の期待値）")
                   : QStringLiteral("回数（括弧内は偶然の期待値）");
    }
    return {};
}
