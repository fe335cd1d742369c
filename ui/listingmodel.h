// The entry window's listing as a list model: the stored draws newest first,
// each as "第N回　" and its line. Rows are made only when the view shows them,
// so opening costs one read of the file and one index entry per line. A line
// far longer than a record is shown cut, its first kShownCharacters characters
// and "…"; the file itself is never changed.
#pragma once

#include "history/historylisting.h"

#include <QAbstractListModel>
#include <memory>

class ListingModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int kShownCharacters = 100;

    explicit ListingModel(QObject *parent = nullptr);

    // Shows that reading of the history (kept while shown).
    void show(std::shared_ptr<const loto6::HistoryListing> listing);
    void clear();

    // "第N回　" and the line as a listing shows it (cut when far too long).
    static QString shownLine(std::size_t number, std::string_view line);

    // A record line as a person reads a draw, "第2097回　03 20 24 27 34 42　ボーナス 37"
    // (the main numbers in their stored order); any other line as the
    // listing shows it.
    static QString drawText(std::size_t number, std::string_view line);

    // The row with the most characters, the first of them (the newest draw
    // with the longest line); -1 when there are no rows. The listing's font is
    // fitted to it, as digits and commas are about as wide in every row.
    int longestRow() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString rowText(int row) const;

    std::shared_ptr<const loto6::HistoryListing> m_shown;
    const loto6::HistoryListing &listing() const { return *m_shown; }
};
