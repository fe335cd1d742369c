// The 買い目の作り方 box of the 買い目 window: the sources to choose from,
// the page of settings of the one chosen, how many tickets to make (口数) and
// 作る. A source is a name, a page and a maker; the window asks the chosen
// one for tickets under the rules.
#pragma once

#include "analysis/prize.h"

#include <QGroupBox>
#include <QString>
#include <functional>
#include <vector>

namespace loto6 {
class TicketFilter;
} // namespace loto6

class QComboBox;
class QPushButton;
class QSpinBox;
class QStackedWidget;

class TicketSourcePanel : public QGroupBox
{
    Q_OBJECT

public:
    // What a source made: the tickets (each passing the rules, none twice)
    // and a note on what it left out or could not do.
    struct SourceResult
    {
        std::vector<loto6::Ticket> tickets;
        QString note;
    };
    // Makes up to `count` tickets that pass the filter.
    using Maker = std::function<SourceResult(int count, const loto6::TicketFilter &filter)>;

    // mostTickets bounds 口数.
    explicit TicketSourcePanel(int mostTickets, QWidget *parent = nullptr);

    // A further source: its name in the list, the page of its settings (owned
    // by the panel from now on; none for a source without settings) and how
    // it makes tickets. Returns its place in the list.
    int addSource(const QString &name, QWidget *page, Maker maker);
    int currentSource() const;
    // The chosen source's tickets, as many as 口数 says.
    SourceResult make(const loto6::TicketFilter &filter) const;
    int ticketCount() const;
    void setMakeEnabled(bool enabled);

    // Tab takes each page's controls right after 作り方, then goes on to 口数.
    // Called once the window is laid out and the sources are added.
    void putPagesInTabOrder();

signals:
    void makeClicked();
    void ticketCountChanged();

private:
    void layOutControls();
    void showSourcePage(int index);

    std::vector<Maker> m_makers;
    QComboBox *m_source = nullptr;
    QStackedWidget *m_pages = nullptr;
    QSpinBox *m_count = nullptr;
    QPushButton *m_makeButton = nullptr;
};
