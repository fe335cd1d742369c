#include "ui/ticketprintout.h"

#include "analysis/keptcheck.h"
#include "analysis/ticketrules.h"
#include "history/game.h"
#include "texts/prizetexts.h"
#include "ui/layouttable.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <QStringList>

namespace {

QString ticketLine(int index, const loto6::Ticket &ticket)
{
    QStringList numbers;
    for (const int n : ticket) {
        // Two digits with a leading zero, 7 as 07, keep a ticket's numbers evenly spaced.
        numbers << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1.  %2").arg(index, 3).arg(numbers.join(QStringLiteral("  ")));
}

QFont sizedFont(double points, bool bold)
{
    QFont font = layout::defaultUiFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

TicketPrintout::TicketPrintout(const loto6::Game &game, int drawNumber,
                               std::vector<loto6::Ticket> tickets)
    : m_game(game), m_drawNumber(drawNumber), m_tickets(std::move(tickets))
{
}

QString TicketPrintout::documentName() const
{
    return QStringLiteral("第%1回の買い目").arg(m_drawNumber);
}

bool TicketPrintout::savePdf(const QString &path) const
{
    QSaveFile file(path);
    bool made = file.open(QIODevice::WriteOnly);
    if (made) {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(documentName());
        made = paint(writer);
    }
    return made && file.commit();
}

bool TicketPrintout::paint(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const QRect page = painter.viewport();
    const QFont titleFont = sizedFont(22, true);
    const QFont ticketFont = sizedFont(20, false);
    const QFont footFont = sizedFont(14, false);
    const int titleHeight = QFontMetrics(titleFont, &device).height() * 2;
    const int lineHeight = QFontMetrics(ticketFont, &device).height() * 3 / 2;
    const int footHeight = QFontMetrics(footFont, &device).height() * 2;
    const int perPage = std::max(1, (page.height() - titleHeight - footHeight) / lineHeight);
    const int count = static_cast<int>(m_tickets.size());
    const QString title = QStringLiteral("%1　%2").arg(
        QString::fromUtf8(m_game.name.data(), static_cast<qsizetype>(m_game.name.size())),
        documentName());
    const long long price = m_game.ticketPriceYen;
    const QString cost =
        QStringLiteral("%1口 × %2円 = %3")
            .arg(count)
            .arg(price)
            .arg(QString::fromStdString(loto6::yenText(static_cast<long long>(count) * price)));

    for (int first = 0; first < std::max(count, 1); first += perPage) {
        if (first > 0) {
            device.newPage();
        }
        painter.setFont(titleFont);
        painter.drawText(QRect(page.left(), page.top(), page.width(), titleHeight),
                         Qt::AlignLeft | Qt::AlignTop, title);
        painter.setFont(ticketFont);
        int y = page.top() + titleHeight;
        for (int i = first; i < std::min(count, first + perPage); ++i) {
            painter.drawText(QRect(page.left(), y, page.width(), lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             ticketLine(i + 1, m_tickets[static_cast<std::size_t>(i)]));
            y += lineHeight;
        }
        painter.setFont(footFont);
        painter.drawText(QRect(page.left(), page.bottom() - footHeight, page.width(), footHeight),
                         Qt::AlignLeft | Qt::AlignBottom, cost);
    }
    return painter.end();
}
