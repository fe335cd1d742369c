#include "ui/keptsetspage.h"

#include "texts/keptchecktexts.h"
#include "ui/ticketcontrols.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using ticketcontrols::named;

KeptSetsPage::KeptSetsPage(const loto6::Game &game, QWidget *parent) : QWidget(parent), m_game(game)
{
    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("回"), QStringLiteral("口数"), QStringLiteral("結果")});
    m_table = named(new QTableView, "keptSets");
    m_table->setAccessibleName(QStringLiteral("保存した買い目"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setTabKeyNavigation(false);
    m_totals = named(new QLabel, "keptTotals");
    m_totals->setWordWrap(true);
    m_openButton = named(new QPushButton(QStringLiteral("当せん確認で開く(&O)")), "openInCheck");
    auto *row = new QHBoxLayout;
    row->addWidget(m_totals, 1);
    row->addWidget(m_openButton);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_table, 1);
    column->addLayout(row);
    connect(m_openButton, &QPushButton::clicked, this, &KeptSetsPage::openCurrent);
}

void KeptSetsPage::showSets(const loto6::KeptSets &kept, std::span<const loto6::Draw> draws,
                            const loto6::PrizeLookup &prizes)
{
    m_model->removeRows(0, m_model->rowCount());
    // Newest draw first.
    for (const auto &[drawNumber, tickets] : kept) {
        const loto6::KeptSetResult result =
            loto6::checkKeptSet(m_game, drawNumber, tickets, draws, prizes);
        QList<QStandardItem *> row{
            new QStandardItem(QStringLiteral("第%1回").arg(drawNumber)),
            new QStandardItem(QStringLiteral("%1口").arg(result.tickets)),
            new QStandardItem(QString::fromStdString(loto6::keptWinsText(m_game, result)))};
        row.front()->setData(drawNumber);
        m_model->insertRow(0, row);
    }
    m_table->resizeColumnsToContents();
    const loto6::KeptTotals totals = loto6::keptTotals(m_game, kept, draws, prizes);
    m_totals->setText(QStringLiteral("保存した買い目 %1口　%2")
                          .arg(totals.tickets)
                          .arg(QString::fromStdString(loto6::keptTotalsText(totals))));
    m_openButton->setEnabled(!kept.empty());
    if (!kept.empty() && !m_table->currentIndex().isValid()) {
        m_table->selectRow(0);
    }
}

void KeptSetsPage::showProblem(const QString &text)
{
    m_totals->setText(text);
}

void KeptSetsPage::openCurrent()
{
    const QModelIndex current = m_table->currentIndex();
    if (current.isValid()) {
        emit openRequested(m_model->item(current.row(), 0)->data().toInt());
    }
}
