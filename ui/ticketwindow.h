// 買い目: several tickets for the next draw. A source makes them (神頼み,
// 周期法, 消去法, lines typed as in 当せん確認, and any source added with
// addSource), the rules narrow them, and the exact number of combinations the
// rules leave is shown as they change (counted off the GUI thread). The
// tickets go to the clipboard, a CSV file, the printer or a PDF file, and are
// kept for their draw in the kept-tickets file beside the history; the kept
// sets are listed by draw with what they won and the running total.
#pragma once

#include "analysis/keptcheck.h"
#include "analysis/prize.h"
#include "analysis/ticketrules.h"
#include "history/draw.h"
#include "predict/randomsource.h"

#include <QFutureWatcher>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class HistorySession;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class Prompter;
class WheelPanel;

class TicketWindow : public QWidget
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
    // A file name to save to (empty: none), under a suggested name and a filter.
    using SavePathAsker =
        std::function<QString(QWidget *parent, const QString &suggested, const QString &filter)>;
    // Lets the user set the printer up; false when cancelled.
    using PrintAsker = std::function<bool(QWidget *parent, QPrinter &printer)>;
    // Hands a kept set to 当せん確認.
    using CheckOpener = std::function<void(int drawNumber, const std::vector<loto6::Ticket> &)>;

    // Without a random source of its own the window seeds one from the clock.
    explicit TicketWindow(HistorySession &session, Prompter &prompter,
                          std::unique_ptr<loto6::RandomSource> random = nullptr,
                          QWidget *parent = nullptr);
    ~TicketWindow() override;

    // A further source: its name in the source list, the page of its settings
    // (owned by the window from now on) and how it makes tickets.
    void addSource(const QString &name, QWidget *page, Maker maker);

    void setSavePathAsker(SavePathAsker asker) { m_askSavePath = std::move(asker); }
    void setPrintAsker(PrintAsker asker) { m_askPrint = std::move(asker); }
    void setCheckOpener(CheckOpener opener) { m_openCheck = std::move(opener); }

    // Takes the session's draws, details and kept tickets (whenever the
    // session says the history changed).
    void reloadHistory();
    // Takes the session's kept tickets (whenever they changed).
    void reloadKept();

    const std::vector<loto6::Ticket> &tickets() const { return m_tickets; }
    int nextDrawNumber() const { return static_cast<int>(m_draws.size()) + 1; }
    // The last count shown; none while the rules conflict or a count runs.
    std::optional<std::uint64_t> remaining() const { return m_remaining; }
    bool isCounting() const { return m_counting; }
    const loto6::KeptSets &keptSets() const { return m_kept; }

    // The tickets as the clipboard and the CSV file get them.
    QString ticketsText() const;

signals:
    void countShown();

private:
    void createControls();
    QWidget *makePage();
    QWidget *keptPage();
    QWidget *rulesBox();
    void addBuiltInSources();
    void putSourcePagesInTabOrder();
    void connectControls();
    void showSourcePage(int index);

    // The rules as the controls say, or why they cannot be applied.
    std::optional<loto6::TicketRules> rulesFromControls(QString &problem) const;
    void rulesChanged();
    void startCount();
    void countFinished();

    void makeTickets();
    void showTickets();
    void showCost();
    void keepTickets();
    void copyTickets();
    void saveCsv();
    void printTickets();
    void savePdf();
    void showKeptSets();
    void openKeptInCheck();

    SourceResult randomTickets(int count, const loto6::TicketFilter &filter);
    SourceResult cycleTickets(int count, const loto6::TicketFilter &filter);
    SourceResult eliminationTicket(const loto6::TicketFilter &filter);
    SourceResult typedTickets(const loto6::TicketFilter &filter) const;
    SourceResult wheelTickets(const loto6::TicketFilter &filter) const;
    void addWheelSource();

    HistorySession &m_session;
    Prompter &m_prompter;
    std::unique_ptr<loto6::RandomSource> m_random;
    std::vector<loto6::Draw> m_draws;
    std::vector<std::string> m_historyLines;
    loto6::KeptSets m_kept;
    loto6::PrizeLookup m_prizes; // what a tier paid, where known
    std::vector<Maker> m_makers;
    std::vector<loto6::Ticket> m_tickets;
    int m_ticketsDraw = 0; // the draw the tickets were made for
    std::optional<std::uint64_t> m_remaining;
    bool m_counting = false;
    bool m_recountWanted = false;
    QFutureWatcher<std::uint64_t> m_countWatcher;
    SavePathAsker m_askSavePath;
    PrintAsker m_askPrint;
    CheckOpener m_openCheck;

    QTabWidget *m_tabs = nullptr;
    QLabel *m_drawCaption = nullptr;
    QComboBox *m_source = nullptr;
    QStackedWidget *m_sourcePages = nullptr;
    QSpinBox *m_cyclePeriod = nullptr;
    QComboBox *m_lagDepth = nullptr;
    QPlainTextEdit *m_typedLines = nullptr;
    WheelPanel *m_wheel = nullptr;
    QSpinBox *m_count = nullptr;
    QLineEdit *m_keep = nullptr;
    QLineEdit *m_exclude = nullptr;
    QSpinBox *m_sumLow = nullptr;
    QSpinBox *m_sumHigh = nullptr;
    QSpinBox *m_oddLow = nullptr;
    QSpinBox *m_oddHigh = nullptr;
    QSpinBox *m_highLow = nullptr;
    QSpinBox *m_highHigh = nullptr;
    QSpinBox *m_maxRun = nullptr;
    QSpinBox *m_maxSameDigit = nullptr;
    QCheckBox *m_noPastWinners = nullptr;
    QLabel *m_remainingLabel = nullptr;
    QPushButton *m_makeButton = nullptr;
    QLabel *m_note = nullptr;
    QListWidget *m_ticketList = nullptr;
    QLabel *m_cost = nullptr;
    QPushButton *m_keepButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_csvButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_pdfButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QStandardItemModel *m_keptModel = nullptr;
    QTableView *m_keptTable = nullptr;
    QLabel *m_keptTotals = nullptr;
    QPushButton *m_openCheckButton = nullptr;
};
