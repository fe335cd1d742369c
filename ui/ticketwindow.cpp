#include "ui/ticketwindow.h"

#include "history/games.h"
#include "ui/wheelpanel.h"

#include "analysis/keptticketsfile.h"
#include "analysis/ticketcheck.h"
#include "analysis/ticketsources.h"
#include "app/historymessages.h"
#include "history/detailsfile.h"
#include "history/drawhistory.h"
#include "ui/historysession.h"
#include "ui/layouttable.h"
#include "ui/prompter.h"
#include "ui/ticketprintout.h"
#include "ui/toolwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {

constexpr int kMostTickets = 100;

template<typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QSpinBox *spinBox(int low, int high, int value, const char *name)
{
    auto *box = named(new QSpinBox, name);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

QString askSaveWithDialog(QWidget *parent, const QString &suggested, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("保存"), suggested, filter);
}

bool askPrintWithDialog(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("買い目を印刷"));
    return dialog.exec() == QDialog::Accepted;
}

// Numbers typed in a field: ASCII or full-width digits, separated by spaces,
// commas or 、; nothing when a word is not a number.
std::optional<std::vector<int>> typedNumbers(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,、，]+"));
    std::vector<int> numbers;
    for (const QString &word :
         text.normalized(QString::NormalizationForm_KC).split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = word.toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
        numbers.push_back(n);
    }
    return numbers;
}

QString yen(long long amount)
{
    return QString::fromStdString(loto6::yenText(amount));
}

QString tierSummary(const loto6::KeptSetResult &result)
{
    const std::string text = loto6::keptSetText(loto6::loto6Game(), result);
    const std::size_t colon = text.find(": ");
    return QString::fromStdString(colon == std::string::npos ? text : text.substr(colon + 2));
}

} // namespace

TicketWindow::TicketWindow(HistorySession &session, Prompter &prompter,
                           std::unique_ptr<loto6::RandomSource> random, QWidget *parent)
    : QWidget(parent, Qt::Window), m_session(session), m_prompter(prompter),
      m_random(random ? std::move(random)
                      : std::make_unique<loto6::ClockSeededRandom>(
                            loto6::ClockSeededRandom::clockSeed())),
      m_askSavePath(askSaveWithDialog), m_askPrint(askPrintWithDialog)
{
    setWindowTitle(QStringLiteral("買い目"));
    setFont(layout::defaultUiFont());
    createControls();
    addBuiltInSources();
    putSourcePagesInTabOrder();
    connectControls();
    connect(&m_session, &HistorySession::changed, this, &TicketWindow::reloadHistory);
    connect(&m_session, &HistorySession::keptChanged, this, &TicketWindow::reloadKept);
    reloadHistory();
    showTickets();
    toolwindow::placeOnFirstShow(this, QSize(900, 680));
}

TicketWindow::~TicketWindow()
{
    m_countWatcher.waitForFinished();
}

void TicketWindow::createControls()
{
    m_tabs = named(new QTabWidget, "tabs");
    m_tabs->addTab(makePage(), QStringLiteral("買い目を作る"));
    m_tabs->addTab(keptPage(), QStringLiteral("保存した買い目"));
    m_closeButton = toolwindow::addCloseButton(this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_closeButton);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_tabs, 1);
    column->addLayout(bottom);
}

QWidget *TicketWindow::makePage()
{
    auto *page = new QWidget;
    m_drawCaption = named(new QLabel, "drawCaption");
    m_source = named(new QComboBox, "source");
    m_source->setAccessibleName(QStringLiteral("作り方"));
    m_sourcePages = named(new QStackedWidget, "sourcePages");
    m_count = spinBox(1, kMostTickets, 5, "count");
    m_count->setSuffix(QStringLiteral(" 口"));
    m_count->setAccessibleName(QStringLiteral("口数"));
    m_makeButton = named(new QPushButton(QStringLiteral("作る(&M)")), "make");
    m_makeButton->setDefault(true);

    auto *sourceForm = new QFormLayout;
    sourceForm->addRow(QStringLiteral("作り方"), m_source);
    sourceForm->addRow(QString(), m_sourcePages);
    sourceForm->addRow(QStringLiteral("口数"), m_count);
    auto *sourceBox = new QGroupBox(QStringLiteral("買い目の作り方"));
    auto *sourceColumn = new QVBoxLayout(sourceBox);
    sourceColumn->addLayout(sourceForm);
    sourceColumn->addWidget(m_makeButton, 0, Qt::AlignLeft);
    sourceColumn->addStretch(1);

    auto *settings = new QHBoxLayout;
    settings->addWidget(sourceBox, 1);
    settings->addWidget(rulesBox(), 1);

    m_note = named(new QLabel, "note");
    m_note->setWordWrap(true);
    m_ticketList = named(new QListWidget, "ticketList");
    m_ticketList->setAccessibleName(QStringLiteral("作った買い目"));
    QFont digits = layout::defaultUiFont();
    digits.setPointSizeF(digits.pointSizeF() * 1.3);
    m_ticketList->setFont(digits);
    m_cost = named(new QLabel, "cost");
    QFont bold = m_cost->font();
    bold.setBold(true);
    m_cost->setFont(bold);

    m_keepButton = named(new QPushButton(QStringLiteral("保存(&S)")), "keepTickets");
    m_copyButton = named(new QPushButton(QStringLiteral("コピー(&C)")), "copy");
    m_csvButton = named(new QPushButton(QStringLiteral("CSVで保存…")), "saveCsv");
    m_printButton = named(new QPushButton(QStringLiteral("印刷(&P)…")), "print");
    m_pdfButton = named(new QPushButton(QStringLiteral("PDFで保存…")), "savePdf");
    auto *outRow = new QHBoxLayout;
    outRow->addWidget(m_cost, 1);
    for (QPushButton *button :
         {m_keepButton, m_copyButton, m_csvButton, m_printButton, m_pdfButton}) {
        outRow->addWidget(button);
    }

    auto *column = new QVBoxLayout(page);
    column->addWidget(m_drawCaption);
    column->addLayout(settings);
    column->addWidget(m_note);
    column->addWidget(m_ticketList, 1);
    column->addLayout(outRow);
    return page;
}

QWidget *TicketWindow::rulesBox()
{
    m_keep = named(new QLineEdit, "keepNumbers");
    m_keep->setPlaceholderText(QStringLiteral("例 7 22"));
    m_exclude = named(new QLineEdit, "excludeNumbers");
    m_exclude->setPlaceholderText(QStringLiteral("例 13 31"));
    m_sumLow = spinBox(21, 253, 21, "sumLow");
    m_sumHigh = spinBox(21, 253, 253, "sumHigh");
    m_oddLow = spinBox(0, 6, 0, "oddLow");
    m_oddHigh = spinBox(0, 6, 6, "oddHigh");
    m_highLow = spinBox(0, 6, 0, "highLow");
    m_highHigh = spinBox(0, 6, 6, "highHigh");
    m_maxRun = spinBox(1, 6, 6, "maxRun");
    m_maxSameDigit = spinBox(1, 6, 6, "maxSameDigit");
    m_noPastWinners =
        named(new QCheckBox(QStringLiteral("過去の1等の組み合わせを除く")), "noPastWinners");
    m_remainingLabel = named(new QLabel, "remaining");
    m_remainingLabel->setWordWrap(true);

    const auto range = [](QSpinBox *low, QSpinBox *high) {
        auto *row = new QHBoxLayout;
        row->addWidget(low);
        row->addWidget(new QLabel(QStringLiteral("から")));
        row->addWidget(high);
        row->addStretch(1);
        return row;
    };
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("軸（必ず入れる）"), m_keep);
    form->addRow(QStringLiteral("除外（入れない）"), m_exclude);
    form->addRow(QStringLiteral("合計"), range(m_sumLow, m_sumHigh));
    form->addRow(QStringLiteral("奇数の個数"), range(m_oddLow, m_oddHigh));
    form->addRow(QStringLiteral("22以上の個数"), range(m_highLow, m_highHigh));
    form->addRow(QStringLiteral("連続する数字"), m_maxRun);
    form->addRow(QStringLiteral("下一桁が同じ数字"), m_maxSameDigit);
    m_maxRun->setSuffix(QStringLiteral(" 個まで"));
    m_maxSameDigit->setSuffix(QStringLiteral(" 個まで"));
    form->addRow(QString(), m_noPastWinners);

    auto *box = new QGroupBox(QStringLiteral("条件"));
    auto *column = new QVBoxLayout(box);
    column->addLayout(form);
    column->addWidget(m_remainingLabel);
    return box;
}

QWidget *TicketWindow::keptPage()
{
    auto *page = new QWidget;
    m_keptModel = new QStandardItemModel(0, 3, this);
    m_keptModel->setHorizontalHeaderLabels(
        {QStringLiteral("回"), QStringLiteral("口数"), QStringLiteral("結果")});
    m_keptTable = named(new QTableView, "keptSets");
    m_keptTable->setAccessibleName(QStringLiteral("保存した買い目"));
    m_keptTable->setModel(m_keptModel);
    m_keptTable->verticalHeader()->hide();
    m_keptTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_keptTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_keptTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_keptTable->horizontalHeader()->setStretchLastSection(true);
    m_keptTable->setTabKeyNavigation(false);
    m_keptTotals = named(new QLabel, "keptTotals");
    m_keptTotals->setWordWrap(true);
    m_openCheckButton =
        named(new QPushButton(QStringLiteral("当せん確認で開く(&O)")), "openInCheck");
    auto *row = new QHBoxLayout;
    row->addWidget(m_keptTotals, 1);
    row->addWidget(m_openCheckButton);
    auto *column = new QVBoxLayout(page);
    column->addWidget(m_keptTable, 1);
    column->addLayout(row);
    return page;
}

void TicketWindow::addSource(const QString &name, QWidget *page, Maker maker)
{
    m_source->addItem(name);
    m_sourcePages->addWidget(page ? page : new QWidget);
    m_makers.push_back(std::move(maker));
    showSourcePage(m_source->currentIndex());
}

// Only the page shown claims room: a large page (the wheel's) does not keep
// the tickets' list small while another source is chosen.
void TicketWindow::showSourcePage(int index)
{
    for (int i = 0; i < m_sourcePages->count(); ++i) {
        const auto policy = i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        m_sourcePages->widget(i)->setSizePolicy(policy, policy);
    }
    m_sourcePages->setCurrentIndex(index);
    m_sourcePages->adjustSize();
}

void TicketWindow::addBuiltInSources()
{
    auto *randomPage = new QLabel(QStringLiteral("条件に合う組み合わせから、どれも同じ確率で"
                                                 "重ならないように選びます。"));
    randomPage->setWordWrap(true);
    addSource(QStringLiteral("神頼み"), randomPage,
              [this](int count, const loto6::TicketFilter &filter) {
                  return randomTickets(count, filter);
              });

    m_cyclePeriod = spinBox(2, 20, 2, "cyclePeriod");
    m_cyclePeriod->setAccessibleName(QStringLiteral("周期回数"));
    auto *cyclePage = new QWidget;
    auto *cycleRow = new QHBoxLayout(cyclePage);
    cycleRow->setContentsMargins(0, 0, 0, 0);
    cycleRow->addWidget(new QLabel(QStringLiteral("周期回数")));
    cycleRow->addWidget(m_cyclePeriod);
    cycleRow->addStretch(1);
    addSource(QStringLiteral("周期法"), cyclePage,
              [this](int count, const loto6::TicketFilter &filter) {
                  return cycleTickets(count, filter);
              });

    m_lagDepth = named(new QComboBox, "lagDepth");
    m_lagDepth->addItem(QStringLiteral("１回差前"), 1);
    m_lagDepth->addItem(QStringLiteral("５回差前"), 5);
    m_lagDepth->setAccessibleName(QStringLiteral("消去法の回差"));
    auto *eliminationPage = new QWidget;
    auto *eliminationRow = new QHBoxLayout(eliminationPage);
    eliminationRow->setContentsMargins(0, 0, 0, 0);
    eliminationRow->addWidget(m_lagDepth);
    eliminationRow->addWidget(new QLabel(QStringLiteral("（1口）")));
    eliminationRow->addStretch(1);
    addSource(QStringLiteral("消去法"), eliminationPage,
              [this](int, const loto6::TicketFilter &filter) { return eliminationTicket(filter); });

    m_typedLines = named(new QPlainTextEdit, "typedLines");
    m_typedLines->setAccessibleName(QStringLiteral("買い目（1行に6個）"));
    m_typedLines->setTabChangesFocus(true); // Tab goes on to 口数, as everywhere else
    m_typedLines->setPlaceholderText(QStringLiteral("1行に6個の数字（例 1 5 12 22 33 40）"));
    addSource(QStringLiteral("入力した買い目"), m_typedLines,
              [this](int, const loto6::TicketFilter &filter) { return typedTickets(filter); });
    addWheelSource();
}

// The pages are made after the rest of the window, so Tab would reach them
// last; it takes each one's controls right after 作り方 instead.
void TicketWindow::putSourcePagesInTabOrder()
{
    QList<QWidget *> stops; // in the order Tab takes them now
    for (QWidget *stop = nextInFocusChain(); stop != this; stop = stop->nextInFocusChain()) {
        if (m_sourcePages->isAncestorOf(stop) && (stop->focusPolicy() & Qt::TabFocus) != 0 &&
            stop->focusProxy() == nullptr) {
            stops << stop;
        }
    }
    QWidget *previous = m_source;
    for (QWidget *stop : stops) {
        setTabOrder(previous, stop);
        previous = stop;
    }
    setTabOrder(previous, m_count);
}

// The wheel makes its tickets itself, in the background; once it has, they
// come into the list as a source's tickets do.
void TicketWindow::addWheelSource()
{
    m_wheel = new WheelPanel(m_session.historyFile().parent_path() / "wheels.txt");
    addSource(QStringLiteral("保証付き（ホイール）"), m_wheel,
              [this](int, const loto6::TicketFilter &filter) { return wheelTickets(filter); });
    const int index = m_source->count() - 1;
    connect(m_wheel, &WheelPanel::wheelChanged, this, [this, index] {
        if (m_source->currentIndex() == index && !m_wheel->tickets().empty()) {
            makeTickets();
        }
    });
}

void TicketWindow::connectControls()
{
    connect(m_source, &QComboBox::currentIndexChanged, this, &TicketWindow::showSourcePage);
    connect(m_makeButton, &QPushButton::clicked, this, &TicketWindow::makeTickets);
    connect(m_keepButton, &QPushButton::clicked, this, &TicketWindow::keepTickets);
    connect(m_copyButton, &QPushButton::clicked, this, &TicketWindow::copyTickets);
    connect(m_csvButton, &QPushButton::clicked, this, &TicketWindow::saveCsv);
    connect(m_printButton, &QPushButton::clicked, this, &TicketWindow::printTickets);
    connect(m_pdfButton, &QPushButton::clicked, this, &TicketWindow::savePdf);
    connect(m_openCheckButton, &QPushButton::clicked, this, &TicketWindow::openKeptInCheck);
    connect(m_count, &QSpinBox::valueChanged, this, &TicketWindow::showCost);
    for (QLineEdit *edit : {m_keep, m_exclude}) {
        connect(edit, &QLineEdit::textChanged, this, &TicketWindow::rulesChanged);
    }
    for (QSpinBox *box : {m_sumLow, m_sumHigh, m_oddLow, m_oddHigh, m_highLow, m_highHigh, m_maxRun,
                          m_maxSameDigit}) {
        connect(box, &QSpinBox::valueChanged, this, &TicketWindow::rulesChanged);
    }
    connect(m_noPastWinners, &QCheckBox::toggled, this, &TicketWindow::rulesChanged);
    connect(&m_countWatcher, &QFutureWatcher<std::uint64_t>::finished, this,
            &TicketWindow::countFinished);
}

void TicketWindow::reloadHistory()
{
    m_historyLines = m_session.status() == loto6::ReadStatus::Ok ? m_session.lines()
                                                                 : std::vector<std::string>{};
    m_draws = m_session.status() == loto6::ReadStatus::Ok ? m_session.draws()
                                                          : std::vector<loto6::Draw>{};
    m_prizes = loto6::prizeLookupFrom(m_session.details());
    m_drawCaption->setText(QStringLiteral("第%1回の買い目").arg(nextDrawNumber()));
    reloadKept();
    rulesChanged(); // the past winners may have changed
}

void TicketWindow::reloadKept()
{
    const loto6::KeptRead &kept = m_session.keptTickets();
    m_kept = kept.sets;
    showKeptSets();
    if (!kept.ok) {
        m_keptTotals->setText(QStringLiteral("保存した買い目のファイルを読めません: %1")
                                  .arg(QString::fromStdString(kept.problem)));
    }
}

std::optional<loto6::TicketRules> TicketWindow::rulesFromControls(QString &problem) const
{
    loto6::TicketRules rules;
    const std::optional<std::vector<int>> keep = typedNumbers(m_keep->text());
    const std::optional<std::vector<int>> exclude = typedNumbers(m_exclude->text());
    if (!keep || !exclude) {
        problem = QStringLiteral("%1には数字を入力して下さい。")
                      .arg(!keep ? QStringLiteral("軸") : QStringLiteral("除外"));
        return std::nullopt;
    }
    rules.keep = *keep;
    rules.exclude = *exclude;
    rules.sum = {m_sumLow->value(), m_sumHigh->value()};
    rules.odd = {m_oddLow->value(), m_oddHigh->value()};
    rules.high = {m_highLow->value(), m_highHigh->value()};
    rules.maxRun = m_maxRun->value();
    rules.maxSameDigit = m_maxSameDigit->value();
    rules.noPastWinners = m_noPastWinners->isChecked();
    if (const std::string conflict = loto6::rulesConflict(rules); !conflict.empty()) {
        problem = QString::fromStdString(conflict);
        return std::nullopt;
    }
    return rules;
}

// Counting all combinations takes a few tens of milliseconds: it runs off the
// GUI thread, one count at a time, and a change during a count asks for one
// more when it ends.
void TicketWindow::rulesChanged()
{
    m_remaining.reset();
    if (m_counting) {
        m_recountWanted = true;
        return;
    }
    startCount();
}

void TicketWindow::startCount()
{
    QString problem;
    const std::optional<loto6::TicketRules> rules = rulesFromControls(problem);
    if (!rules) {
        m_remainingLabel->setText(QStringLiteral("条件を使えません: %1").arg(problem));
        m_makeButton->setEnabled(false);
        emit countShown();
        return;
    }
    m_counting = true;
    m_remainingLabel->setText(QStringLiteral("残る組み合わせを数えています…"));
    m_countWatcher.setFuture(QtConcurrent::run(
        [filter = loto6::TicketFilter(*rules, m_draws)] { return filter.count(); }));
}

void TicketWindow::countFinished()
{
    m_counting = false;
    if (m_recountWanted) {
        m_recountWanted = false;
        startCount();
        return;
    }
    m_remaining = m_countWatcher.result();
    m_remainingLabel->setText(QStringLiteral("残る組み合わせ %1")
                                  .arg(QString::fromStdString(loto6::remainingText(*m_remaining))));
    m_makeButton->setEnabled(true);
    emit countShown();
}

void TicketWindow::makeTickets()
{
    QString problem;
    const std::optional<loto6::TicketRules> rules = rulesFromControls(problem);
    if (!rules) {
        m_prompter.tell(this, QStringLiteral("条件を使えません: %1").arg(problem));
        return;
    }
    const loto6::TicketFilter filter(*rules, m_draws);
    const auto source = static_cast<std::size_t>(m_source->currentIndex());
    const SourceResult result = m_makers.at(source)(m_count->value(), filter);
    m_tickets = result.tickets;
    m_ticketsDraw = nextDrawNumber();
    m_note->setText(result.note);
    showTickets();
}

void TicketWindow::showTickets()
{
    m_ticketList->clear();
    for (const loto6::Ticket &ticket : m_tickets) {
        m_ticketList->addItem(QString::fromStdString(loto6::ticketText(ticket)));
    }
    const bool any = !m_tickets.empty();
    for (QPushButton *button :
         {m_keepButton, m_copyButton, m_csvButton, m_printButton, m_pdfButton}) {
        button->setEnabled(any);
    }
    showCost();
}

// The cost of the tickets made, or of the tickets asked for before any are.
void TicketWindow::showCost()
{
    const int count = m_tickets.empty() ? m_count->value() : static_cast<int>(m_tickets.size());
    m_cost->setText(
        QStringLiteral("%1%2口 × %3円 = %4")
            .arg(m_tickets.empty() ? QStringLiteral("作る口数 ") : QString())
            .arg(count)
            .arg(loto6::loto6Game().ticketPriceYen)
            .arg(yen(static_cast<long long>(count) * loto6::loto6Game().ticketPriceYen)));
}

TicketWindow::SourceResult TicketWindow::randomTickets(int count, const loto6::TicketFilter &filter)
{
    loto6::SourceTickets made = loto6::randomTickets(filter, count, *m_random);
    switch (made.outcome) {
    case loto6::SourceOutcome::NoneLeft:
        return {{}, QStringLiteral("条件に合う組み合わせがありません。")};
    case loto6::SourceOutcome::TooFewLeft:
        return {{},
                QStringLiteral("条件に合う組み合わせは %1 通りです。%2 口は作れません。")
                    .arg(made.figure)
                    .arg(count)};
    default:
        return {std::move(made.tickets), {}};
    }
}

TicketWindow::SourceResult TicketWindow::cycleTickets(int count, const loto6::TicketFilter &filter)
{
    loto6::DrawTable table;
    m_session.fillTable(table);
    loto6::SourceTickets made = loto6::cycleTickets(filter, count, table, m_cyclePeriod->value(),
                                                    *m_random, loto6::loto6Game());
    switch (made.outcome) {
    case loto6::SourceOutcome::TooFewDraws:
        return {{},
                QStringLiteral("保存されている抽選結果が周期回数より少ないため、"
                               "周期法予想ができません")};
    case loto6::SourceOutcome::FewerFound: {
        QString note = QStringLiteral("周期法の予想で条件に合い重ならないものは %1 口しか"
                                      "見つかりませんでした。")
                           .arg(made.tickets.size());
        return {std::move(made.tickets), note};
    }
    default:
        return {std::move(made.tickets), {}};
    }
}

TicketWindow::SourceResult TicketWindow::eliminationTicket(const loto6::TicketFilter &filter)
{
    loto6::DrawTable table;
    m_session.fillTable(table);
    loto6::SourceTickets made =
        loto6::eliminationTicket(filter, table, m_lagDepth->currentData().toInt());
    switch (made.outcome) {
    case loto6::SourceOutcome::TooFewDraws:
        return {{},
                QStringLiteral("消去法には%1回分以上の抽選結果が要ります。")
                    .arg(loto6::kEliminationLeastDraws)};
    case loto6::SourceOutcome::PickFails:
        return {{},
                QStringLiteral("消去法の予想 %1 は条件に合いません。")
                    .arg(QString::fromStdString(loto6::ticketText(made.pick)))};
    default:
        return {std::move(made.tickets), {}};
    }
}

// The whole wheel or nothing: leaving out a ticket would break its guarantee.
TicketWindow::SourceResult TicketWindow::wheelTickets(const loto6::TicketFilter &filter) const
{
    loto6::SourceTickets made = loto6::wheelTickets(filter, m_wheel->tickets());
    switch (made.outcome) {
    case loto6::SourceOutcome::NoWheel:
        return {
            {},
            QStringLiteral("数字を選んで「買い目を作る」を押すと、保証付きの買い目を作ります。")};
    case loto6::SourceOutcome::WheelFails:
        return {{},
                QStringLiteral("%1口が条件に合いません。除くと保証がなくなるため、"
                               "条件を外すか数字を選び直して下さい。")
                    .arg(made.figure)};
    default:
        break;
    }
    const auto size = made.tickets.size();
    return {std::move(made.tickets),
            QStringLiteral("保証付きの買い目 %1口（口数の指定は使いません）。").arg(size)};
}

TicketWindow::SourceResult TicketWindow::typedTickets(const loto6::TicketFilter &filter) const
{
    loto6::TypedTickets typed =
        loto6::typedTickets(filter, m_typedLines->toPlainText().toStdString(), kMostTickets);
    QStringList notes;
    for (const loto6::RefusedLine &refused : typed.refused) {
        notes << QString::fromStdString(refused.message());
    }
    for (const loto6::SkippedLine &skipped : typed.skipped) {
        switch (skipped.why) {
        case loto6::LineSkip::FailsRules:
            notes << QStringLiteral("%1行目: 条件に合いません").arg(skipped.lineNumber);
            break;
        case loto6::LineSkip::Repeated:
            notes << QStringLiteral("%1行目: 同じ買い目がすでにあります").arg(skipped.lineNumber);
            break;
        case loto6::LineSkip::OverLimit:
            notes << QStringLiteral("%1行目: 買い目は%2口までです")
                         .arg(skipped.lineNumber)
                         .arg(kMostTickets);
            break;
        }
    }
    return {std::move(typed.tickets), notes.join(QLatin1Char('\n'))};
}

QString TicketWindow::ticketsText() const
{
    QString text;
    for (const loto6::Ticket &ticket : m_tickets) {
        text += QString::fromStdString(loto6::ticketText(ticket)) + QLatin1Char('\n');
    }
    return text;
}

// Every window hears of the kept tickets at once, this one's list included.
void TicketWindow::keepTickets()
{
    const int drawNumber = m_ticketsDraw;
    const std::size_t count = m_tickets.size();
    const SessionOutcome kept = m_session.keepTickets(drawNumber, m_tickets);
    if (!kept.done()) {
        m_prompter.tell(this, kept.text, kept.icon);
        return;
    }
    m_note->setText(
        QStringLiteral("第%1回の買い目 %2口を保存しました。").arg(drawNumber).arg(count));
}

void TicketWindow::copyTickets()
{
    QApplication::clipboard()->setText(ticketsText());
    m_note->setText(QStringLiteral("%1口をクリップボードにコピーしました。").arg(m_tickets.size()));
}

void TicketWindow::saveCsv()
{
    const QString path =
        m_askSavePath(this, QStringLiteral("第%1回の買い目.csv").arg(m_ticketsDraw),
                      QStringLiteral("CSVファイル (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    std::string text;
    for (const loto6::Ticket &ticket : m_tickets) {
        text += std::to_string(m_ticketsDraw) + ',' + loto6::ticketText(ticket) + "\r\n";
    }
    QSaveFile file(path);
    const QByteArray bytes =
        QByteArray::fromStdString(std::string(loto6::kKeptTicketsHeader) + "\r\n" + text);
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!saved) {
        m_prompter.tell(this, QStringLiteral("保存できませんでした。\n%1").arg(path));
        return;
    }
    m_note->setText(QStringLiteral("保存しました: %1").arg(path));
}

void TicketWindow::printTickets()
{
    QPrinter printer;
    printer.setDocName(QStringLiteral("第%1回の買い目").arg(m_ticketsDraw));
    if (!m_askPrint(this, printer)) {
        return;
    }
    if (!TicketPrintout(m_ticketsDraw, m_tickets).paint(printer)) {
        m_prompter.tell(this, QStringLiteral("印刷できませんでした。"));
    }
}

void TicketWindow::savePdf()
{
    const QString path =
        m_askSavePath(this, QStringLiteral("第%1回の買い目.pdf").arg(m_ticketsDraw),
                      QStringLiteral("PDFファイル (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    // Written whole or not at all: an older file of that name stays as it
    // was when the page cannot be made.
    QSaveFile file(path);
    bool made = file.open(QIODevice::WriteOnly);
    if (made) {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QStringLiteral("第%1回の買い目").arg(m_ticketsDraw));
        made = TicketPrintout(m_ticketsDraw, m_tickets).paint(writer);
    }
    if (!made || !file.commit()) {
        m_prompter.tell(this, QStringLiteral("PDFを保存できませんでした。\n%1").arg(path));
        return;
    }
    m_note->setText(QStringLiteral("保存しました: %1").arg(path));
}

void TicketWindow::showKeptSets()
{
    m_keptModel->removeRows(0, m_keptModel->rowCount());
    // Newest draw first.
    for (const auto &[drawNumber, tickets] : m_kept) {
        const loto6::KeptSetResult result =
            loto6::checkKeptSet(loto6::loto6Game(), drawNumber, tickets, m_draws, m_prizes);
        QList<QStandardItem *> row{new QStandardItem(QStringLiteral("第%1回").arg(drawNumber)),
                                   new QStandardItem(QStringLiteral("%1口").arg(result.tickets)),
                                   new QStandardItem(tierSummary(result))};
        row.front()->setData(drawNumber);
        m_keptModel->insertRow(0, row);
    }
    m_keptTable->resizeColumnsToContents();
    const loto6::KeptTotals totals =
        loto6::keptTotals(loto6::loto6Game(), m_kept, m_draws, m_prizes);
    m_keptTotals->setText(QStringLiteral("保存した買い目 %1口　%2")
                              .arg(totals.tickets)
                              .arg(QString::fromStdString(loto6::keptTotalsText(totals))));
    m_openCheckButton->setEnabled(!m_kept.empty());
    if (!m_kept.empty() && !m_keptTable->currentIndex().isValid()) {
        m_keptTable->selectRow(0);
    }
}

void TicketWindow::openKeptInCheck()
{
    const QModelIndex current = m_keptTable->currentIndex();
    if (!current.isValid() || !m_openCheck) {
        return;
    }
    const int drawNumber = m_keptModel->item(current.row(), 0)->data().toInt();
    const auto set = m_kept.find(drawNumber);
    if (set != m_kept.end()) {
        m_openCheck(drawNumber, set->second);
    }
}
