// The back-test's table: one row per method, the columns of the report
// (手法, 検証回数, 平均的中数, z, p, 補正後p, 的中0 to 的中k, the game's
// tiers, 判定).
// Each count shows what chance alone gives beside it in brackets.
// Qt::UserRole gives the value to sort by.
#pragma once

#include "analysis/backtest.h"

#include <QAbstractTableModel>
#include <optional>

class BacktestModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit BacktestModel(const loto6::Game &game, QObject *parent = nullptr)
        : QAbstractTableModel(parent), m_game(game)
    {
    }

    void setResult(const loto6::BacktestResult &result);
    void clear();

    const std::optional<loto6::BacktestResult> &result() const { return m_result; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant sortValue(int rowNumber, int column) const;

    const loto6::Game &m_game;
    std::optional<loto6::BacktestResult> m_result;
};
