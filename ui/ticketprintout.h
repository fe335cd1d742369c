// The printed page of a set of tickets: the draw number as the title, the
// tickets one a line in large digits, and the cost at the foot. A set too long
// for one page goes on over the next pages, each with the title.
#pragma once

#include "analysis/prize.h"

#include <vector>

class QPagedPaintDevice;

class TicketPrintout
{
public:
    TicketPrintout(int drawNumber, std::vector<loto6::Ticket> tickets);

    // Paints every page onto the device (a printer, a PDF writer); false when
    // painting could not start.
    bool paint(QPagedPaintDevice &device) const;

private:
    int m_drawNumber = 0;
    std::vector<loto6::Ticket> m_tickets;
};
