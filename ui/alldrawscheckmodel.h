// Each ticket line against every stored draw, one row a line: the numbers,
// how many times each tier would have been won, what that would have paid at
// the published amounts (当せん金), what the tickets would have cost
// (購入額, one for each draw), the balance (収支), how many wins had no known
// amount and were left out (賞金不明), and the best results.
#pragma once

#include "analysis/ticketcheck.h"

#include <QAbstractTableModel>
#include <vector>

class AllDrawsCheckModel : public QAbstractTableModel
{
public:
    struct Row
    {
        int lineNumber = 0;
        loto6::AllDrawsCheck check;
    };

    enum Column
    {
        LineColumn,
        NumbersColumn,
        FirstTierColumn, // 1等, then 2等 to 5等
        WonColumn = FirstTierColumn + 5,
        CostColumn,
        BalanceColumn,
        UnknownColumn,
        BestColumn,
        ColumnCount
    };

    explicit AllDrawsCheckModel(const loto6::Game &game, QObject *parent = nullptr)
        : QAbstractTableModel(parent), m_game(game)
    {
    }

    void setRows(std::vector<Row> rows);
    bool isEmpty() const { return m_rows.empty(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // "4等 第311回, 第1024回, 第1980回", the list cut short after a few draws;
    // "なし" when no draw won anything.
    QString bestText(const loto6::AllDrawsCheck &check, int shown) const;

private:
    const loto6::Game &m_game;
    std::vector<Row> m_rows;
};
