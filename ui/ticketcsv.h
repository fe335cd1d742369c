// The 買い目 window's CSV file of a set of tickets: the kept-tickets file's
// header, then the draw number and the numbers of each ticket, every line
// ending in CR LF (the kept-tickets file itself ends its lines in LF).
#pragma once

#include "analysis/prize.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace ticketcsv {

QByteArray csvBytes(const loto6::Game &game, int drawNumber,
                    const std::vector<loto6::Ticket> &tickets);

// Writes the file whole (or leaves an older one as it was); false when it
// could not.
bool save(const QString &path, const loto6::Game &game, int drawNumber,
          const std::vector<loto6::Ticket> &tickets);

} // namespace ticketcsv
