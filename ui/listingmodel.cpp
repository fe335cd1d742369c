/*
 * Serves a reading of the history to a list view, newest line first, and words single lines for
 * other messages. show() swaps in a shared reading; data() then turns a row into a line number and
 * builds its text on demand. The reading is held by shared pointer, so it stays alive while shown,
 * whatever its source does.
 */
#include "ui/listingmodel.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>

ListingModel::ListingModel(QObject *parent)
    : QAbstractListModel(parent), m_shown(std::make_shared<const loto6::HistoryListing>())
{
}

void ListingModel::show(std::shared_ptr<const loto6::HistoryListing> listing)
{
    beginResetModel();
    // A null listing becomes an empty one, so listing() can be dereferenced at any time.
    m_shown = listing ? std::move(listing) : std::make_shared<const loto6::HistoryListing>();
    endResetModel();
}

void ListingModel::clear()
{
    beginResetModel();
    m_shown = std::make_shared<const loto6::HistoryListing>();
    endResetModel();
}

int ListingModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    if (parent.isValid()) {
        return 0;
    }
    // A view counts its rows in int; lines past that are not listed.
    return static_cast<int>(
        std::min<std::size_t>(listing().lineCount(), std::numeric_limits<int>::max()));
}

QVariant ListingModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return rowText(index.row());
}

// Row 0 is the newest draw, the file's last line.
QString ListingModel::rowText(int row) const
{
    // With 2097 lines, row 0 is draw 2097 at index 2096, and row 2096 is draw 1 at index 0.
    const std::size_t number = listing().lineCount() - static_cast<std::size_t>(row);
    return shownLine(number, listing().line(number - 1));
}

QString ListingModel::shownLine(std::size_t number, std::string_view line)
{
    const bool cut = line.size() > kShownCharacters;
    // substr stops at the line's end, so short lines need no test.
    const std::string_view shown = line.substr(0, kShownCharacters);
    QString text = QStringLiteral("第%1回　").arg(number);
    text += QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size()));
    if (cut) {
        text += QStringLiteral("…");
    }
    return text;
}

QString ListingModel::drawText(std::size_t number, std::string_view line)
{
    // A record ends in a comma: "03,20,24,27,34,42,37," splits into eight fields, the last one
    // empty. Fields 0 to 5 are the main numbers and field 6 is the bonus.
    static const QRegularExpression record(QStringLiteral("^(\\d\\d,){7}$"));
    const QString text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    if (!record.match(text).hasMatch()) {
        return shownLine(number, line);
    }
    const QStringList fields = text.split(QLatin1Char(','));
    return QStringLiteral("第%1回　%2　ボーナス %3")
        .arg(number)
        .arg(fields.mid(0, 6).join(QLatin1Char(' ')), fields[6]);
}

int ListingModel::longestRow() const
{
    const loto6::HistoryListing &lines = listing();
    const int rows = rowCount();
    int longest = -1;
    std::size_t longestLength = 0;
    for (int row = 0; row < rows; ++row) {
        const std::size_t number = lines.lineCount() - static_cast<std::size_t>(row);
        // Capped at 101, so all cut lines count as equally long and the first one met wins.
        const std::size_t length =
            std::min<std::size_t>(lines.line(number - 1).size(), kShownCharacters + 1);
        if (longest < 0 || length > longestLength) {
            longest = row;
            longestLength = length;
        }
        if (longestLength > kShownCharacters) {
            break; // shown cut: no row is longer
        }
    }
    return longest;
}
