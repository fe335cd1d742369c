// The sources the 買い目 window comes with: 神頼み, 周期法 (with its period),
// 消去法 (with its lag), the lines typed as in 当せん確認, and the wheel. Each
// asks analysis/ticketsources.h for its tickets and words what it made, left
// out or could not do.
#pragma once

#include "history/history.h"
#include "predict/randomsource.h"
#include "ui/ticketsourcepanel.h"

#include <QObject>
#include <memory>

namespace loto6 {
struct Game;
} // namespace loto6

class HistorySession;
class QComboBox;
class QPlainTextEdit;
class QSpinBox;
class WheelPanel;

class StandardTicketSources : public QObject
{
    Q_OBJECT

public:
    using SourceResult = TicketSourcePanel::SourceResult;

    // mostTickets bounds the typed lines taken.
    StandardTicketSources(const loto6::Game &game, std::unique_ptr<loto6::RandomSource> random,
                          int mostTickets, QObject *parent = nullptr);

    // Adds every source, with its page, to the panel; the wheel's searches
    // keep their wheels through the session.
    void addTo(TicketSourcePanel &panel, HistorySession &session);

    // The session's draws, for the methods to start from (whenever they change).
    void takeHistory(const HistorySession &session);

signals:
    // The wheel source is chosen and a wheel was just made: its tickets are
    // ready to be listed.
    void wheelMade();

private:
    SourceResult randomTickets(int count, const loto6::TicketFilter &filter);
    SourceResult cycleTickets(int count, const loto6::TicketFilter &filter);
    SourceResult eliminationTicket(const loto6::TicketFilter &filter) const;
    SourceResult typedTickets(const loto6::TicketFilter &filter) const;
    SourceResult wheelTickets(const loto6::TicketFilter &filter) const;
    void addMethods(TicketSourcePanel &panel);
    void addTyped(TicketSourcePanel &panel);
    void addWheel(TicketSourcePanel &panel, HistorySession &session);

    const loto6::Game &m_game;
    std::unique_ptr<loto6::RandomSource> m_random;
    int m_mostTickets = 0;
    // The session's last reading, as the methods see it.
    std::shared_ptr<const loto6::History> m_history;

    QSpinBox *m_cyclePeriod = nullptr;
    QComboBox *m_lagDepth = nullptr;
    QPlainTextEdit *m_typedLines = nullptr;
    WheelPanel *m_wheel = nullptr;
};
