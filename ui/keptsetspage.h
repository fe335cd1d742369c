// The 保存した買い目 page of the 買い目 window: the kept sets by draw, newest
// first, with what each won, the running total over them all, and 当せん確認で
// 開く for the set chosen.
#pragma once

#include "analysis/keptcheck.h"
#include "history/draw.h"

#include <QWidget>
#include <span>
#include <vector>

namespace loto6 {
struct Game;
} // namespace loto6

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

class KeptSetsPage : public QWidget
{
    Q_OBJECT

public:
    explicit KeptSetsPage(const loto6::Game &game, QWidget *parent = nullptr);

    // Lists the sets as checked against the draws.
    void showSets(const loto6::KeptSets &kept, std::span<const loto6::Draw> draws,
                  const loto6::PrizeLookup &prizes);
    // Says so in place of the total when the kept sets could not be read.
    void showProblem(const QString &text);

signals:
    // 当せん確認で開く for the set of that draw.
    void openRequested(int drawNumber);

private:
    void openCurrent();

    const loto6::Game &m_game;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_totals = nullptr;
    QPushButton *m_openButton = nullptr;
};
