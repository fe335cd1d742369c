#include "ui/alldrawscheckmodel.h"

#include "texts/prizetexts.h"

#include <QStringList>

namespace {

// Draw numbers listed in the table's cell; the tooltip lists them all.
constexpr int kBestShown = 5;

constexpr std::array kTiers{loto6::Tier::First, loto6::Tier::Second, loto6::Tier::Third,
                            loto6::Tier::Fourth, loto6::Tier::Fifth};

QString numbersText(const loto6::Ticket &ticket)
{
    QStringList numbers;
    for (const int n : ticket) {
        numbers << QString::number(n);
    }
    return numbers.join(QLatin1Char(' '));
}

QString yen(long long amount)
{
    return QString::fromStdString(loto6::yenText(amount));
}

} // namespace

QString AllDrawsCheckModel::bestText(const loto6::AllDrawsCheck &check, int shown) const
{
    if (check.bestTier == loto6::Tier::None) {
        return QStringLiteral("なし");
    }
    QStringList draws;
    const int total = static_cast<int>(check.bestDraws.size());
    for (int i = 0; i < std::min(total, shown); ++i) {
        draws << QStringLiteral("第%1回").arg(check.bestDraws[static_cast<std::size_t>(i)]);
    }
    QString text = QString::fromUtf8(loto6::tierName(m_game, check.bestTier)) + QLatin1Char(' ') +
                   draws.join(QStringLiteral(", "));
    if (total > shown) {
        text += QStringLiteral(" ほか%1回").arg(total - shown);
    }
    return text;
}

void AllDrawsCheckModel::setRows(std::vector<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int AllDrawsCheckModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int AllDrawsCheckModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AllDrawsCheckModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row &row = m_rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (column >= WonColumn && column <= BalanceColumn) {
            return {Qt::AlignRight | Qt::AlignVCenter};
        }
        return column == BestColumn ? QVariant() : QVariant(Qt::AlignCenter);
    }
    if (role == Qt::ToolTipRole && column == BestColumn) {
        return bestText(row.check, static_cast<int>(row.check.bestDraws.size()));
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    if (column >= FirstTierColumn && column < WonColumn) {
        return row.check.winsOf(kTiers[static_cast<std::size_t>(column - FirstTierColumn)]);
    }
    switch (column) {
    case WonColumn:
        return yen(row.check.won);
    case CostColumn:
        return yen(row.check.cost());
    case BalanceColumn:
        return yen(row.check.balance());
    case UnknownColumn:
        return row.check.unknownPrizes > 0 ? QStringLiteral("%1回").arg(row.check.unknownPrizes)
                                           : QString();
    case LineColumn:
        return QStringLiteral("%1行目").arg(row.lineNumber);
    case NumbersColumn:
        return numbersText(row.check.numbers);
    case BestColumn:
        return bestText(row.check, kBestShown);
    default:
        return {};
    }
}

QVariant AllDrawsCheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    if (section >= FirstTierColumn && section < WonColumn) {
        return QString::fromUtf8(
            loto6::tierName(m_game, kTiers[static_cast<std::size_t>(section - FirstTierColumn)]));
    }
    switch (section) {
    case LineColumn:
        return QStringLiteral("行");
    case NumbersColumn:
        return QStringLiteral("数字");
    case WonColumn:
        return QStringLiteral("当せん金");
    case CostColumn:
        return QStringLiteral("購入額");
    case BalanceColumn:
        return QStringLiteral("収支");
    case UnknownColumn:
        return QStringLiteral("賞金不明");
    case BestColumn:
        return QStringLiteral("最高の当せん");
    default:
        return {};
    }
}
