// The printed page of a set of tickets: the game and the draw number as the
// title, the tickets one a line in large digits, and the cost at the foot. A
// set too long for one page goes on over the next pages, each with the title.
// The same pages go to a printer or into a PDF file.
#pragma once

#include "analysis/prize.h"

#include <QString>
#include <vector>

namespace loto6 {
struct Game;
} // namespace loto6

class QPagedPaintDevice;

class TicketPrintout
{
public:
    TicketPrintout(const loto6::Game &game, int drawNumber, std::vector<loto6::Ticket> tickets);

    // "第2098回の買い目": the document's name.
    QString documentName() const;

    // Paints every page onto the device (a printer, a PDF writer); false when
    // painting could not start.
    bool paint(QPagedPaintDevice &device) const;

    // Writes the pages as an A4 PDF file, whole or not at all: an older file
    // of that name stays as it was when the pages cannot be made.
    bool savePdf(const QString &path) const;

private:
    const loto6::Game &m_game;
    int m_drawNumber = 0;
    std::vector<loto6::Ticket> m_tickets;
};
