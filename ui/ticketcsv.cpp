#include "ui/ticketcsv.h"

#include "analysis/keptticketsfile.h"
#include "analysis/ticketcheck.h"

#include <QSaveFile>
#include <string>

namespace ticketcsv {

QByteArray csvBytes(const loto6::Game &game, int drawNumber,
                    const std::vector<loto6::Ticket> &tickets)
{
    std::string text = loto6::keptTicketsHeader(game);
    text += "\r\n";
    for (const loto6::Ticket &ticket : tickets) {
        text += std::to_string(drawNumber) + ',' + loto6::ticketText(ticket) + "\r\n";
    }
    return QByteArray::fromStdString(text);
}

bool save(const QString &path, const loto6::Game &game, int drawNumber,
          const std::vector<loto6::Ticket> &tickets)
{
    QSaveFile file(path);
    const QByteArray bytes = csvBytes(game, drawNumber, tickets);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace ticketcsv
