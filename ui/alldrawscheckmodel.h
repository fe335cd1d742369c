// Each ticket line against every stored draw, one row a line: the numbers,
// how many times each of the game's tiers would have been won, what that would have paid at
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

    explicit AllDrawsCheckModel(const loto6::Game &game, QObject *parent = nullptr);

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
    // What a column shows: 行, 数字, the wins of one of the game's tiers,
    // 当せん金, 購入額, 収支, 賞金不明 or 最高の当せん.
    enum class Field
    {
        Line,
        Numbers,
        Wins,
        Won,
        Cost,
        Balance,
        Unknown,
        Best
    };
    struct Column
    {
        Field field = Field::Line;
        loto6::Tier tier = loto6::Tier::None; // for Wins
    };

    QVariant cellText(const Row &row, const Column &column) const;

    const loto6::Game &m_game;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};
