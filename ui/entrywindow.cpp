#include "ui/entrywindow.h"

#include "app/historymessages.h"
#include "ui/controlnames.h"
#include "ui/entryformtable.h"
#include "ui/historysession.h"
#include "ui/layouttable.h"
#include "ui/listingmodel.h"
#include "ui/prompter.h"

#include <QAbstractItemDelegate>
#include <QHideEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The prompt for the bonus number being typed: one of one, or one of several.
QString bonusPrompt(const loto6::RecordEntry &record)
{
    if (record.game().bonusNumbers == 1) {
        return QStringLiteral("ボーナス数字");
    }
    return QStringLiteral("ボーナス数字%1").arg(record.bonusIndex() + 1);
}

} // namespace

EntryWindow::EntryWindow(HistorySession &session, Prompter &prompter, QWidget *parent)
    : QWidget(parent), m_session(session), m_prompter(prompter), m_record(session.game())
{
    setObjectName(QStringLiteral("Form2"));
    setWindowIcon(layout::programIcon());
    setWindowTitle(QStringLiteral("抽選結果入力"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(layout::gothicFont(14.25));
    const entryform::Form form = entryform::formFor(session.game());
    layout::build(this, form.controls);
    findControls();
    m_listingModel = new ListingModel(this);
    m_listing->setModel(m_listingModel);
    layout::fixAndCentre(this, form.clientWidth, form.clientHeight);
    m_promptFont = m_prompt->font();
    m_listingFont = m_listing->font();

    // The entry in the text colour that goes with the window-background colour.
    m_entry->setBackgroundRole(QPalette::Base);
    m_entry->setForegroundRole(QPalette::Text);
    m_entry->setAutoFillBackground(true);
    // The light grey face with dark text on it, whatever the desktop's colours.
    QPalette grey = m_okKey->palette();
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    grey.setColor(QPalette::ButtonText, Qt::black);
    grey.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(96, 96, 96));
    m_okKey->setPalette(grey);

    connectControls();
    setTabOrder();
    describeForScreenReaders();
}

void EntryWindow::findControls()
{
    layout::find(this, m_prompt, QString::fromLatin1(entryform::kPrompt));
    layout::find(this, m_entry, QString::fromLatin1(entryform::kEntry));
    m_slots.resize(static_cast<std::size_t>(m_session.game().numbersPerDraw()));
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        layout::find(this, m_slots[i], QString::fromLatin1(entryform::kSlots[i]));
    }
    for (int d = 0; d < 10; ++d) {
        layout::find(this, m_digitKeys[d], QString::fromLatin1(entryform::kDigitKeys[d]));
    }
    layout::find(this, m_clearKey, QString::fromLatin1(entryform::kClearKey));
    layout::find(this, m_okKey, QString::fromLatin1(entryform::kOkKey));
    layout::find(this, m_saveButton, QString::fromLatin1(entryform::kSaveButton));
    layout::find(this, m_closeButton, QString::fromLatin1(entryform::kCloseButton));
    layout::find(this, m_listing, QString::fromLatin1(entryform::kListing));
}

void EntryWindow::connectControls()
{
    // Return on these two presses them; on any other control it confirms the
    // number typed (or saves the complete draw), see keyPressEvent.
    m_clearKey->setAutoDefault(true);
    m_closeButton->setAutoDefault(true);
    for (int d = 0; d < 10; ++d) {
        connect(m_digitKeys[d], &QPushButton::clicked, this, [this, d] { pressDigit(d); });
    }
    connect(m_clearKey, &QPushButton::clicked, this, &EntryWindow::clearEntry);
    connect(m_okKey, &QPushButton::clicked, this, &EntryWindow::confirmEntry);
    connect(m_saveButton, &QPushButton::clicked, this, &EntryWindow::saveRecord);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_session, &HistorySession::changed, this, &EntryWindow::refreshListing);
}

void EntryWindow::setTabOrder()
{
    const auto &d = m_digitKeys;
    layout::setTabOrder({m_saveButton, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9],
                         m_clearKey, m_okKey, m_closeButton, m_listing});
}

// The entry and the slots keep their number as their name (all a screen
// reader says of a label is its text); the description says what they hold.
void EntryWindow::describeForScreenReaders()
{
    m_listing->setAccessibleName(QStringLiteral("抽選結果の一覧"));
    m_entry->setAccessibleDescription(QStringLiteral("入力中の数字"));
    m_prompt->setBuddy(m_entry);
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        QLabel *heading = nullptr;
        layout::find(this, heading, QString::fromLatin1(entryform::kSlotHeadings[i]));
        heading->setBuddy(m_slots[i]);
        m_slots[i]->setAccessibleDescription(heading->text());
    }
}

// Every opening starts on a new draw, as if the window had never been open.
void EntryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        startAfresh();
    }
}

// A closed window keeps nothing of the file: the next opening reads it anew.
void EntryWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        m_listingModel->clear();
    }
}

// Opening the window reads the history anew; a change found lists it through
// refreshListing already.
void EntryWindow::startAfresh()
{
    if (!m_session.reread()) {
        showListing();
    }
    m_record = loto6::RecordEntry(m_session.game());
    m_begunOn.reset();
    showState();
    m_digitKeys[0]->setFocus();
}

void EntryWindow::refreshListing()
{
    if (isVisible()) {
        showListing();
    }
}

void EntryWindow::showListing()
{
    m_listingModel->show(m_session.sharedListing());
    const loto6::ReadStatus status = m_session.status();
    m_historyWasListed = status == loto6::ReadStatus::Ok;
    fitListingFont();
    if (status != loto6::ReadStatus::Ok && status != loto6::ReadStatus::Missing) {
        // The listing is also made while the window is being shown.
        const QString text = historymessages::unreadable(status, m_session.historyFile());
        Prompter::whenOnScreen(this, [this, text] { m_prompter.tell(this, text); });
    }
}

// Every row is shown whole, "第2097回　03,20,24,27,34,42,37," with its bonus:
// the table's font where the longest row fits the listing's width, else the
// largest smaller size at which it does (a face wider than the one the layout
// was made for, a history past draw 999).
void EntryWindow::fitListingFont()
{
    constexpr double kStep = 0.25;
    constexpr double kSmallest = 7;
    const int row = m_listingModel->longestRow();
    const int width =
        m_listing->contentsRect().width() - m_listing->verticalScrollBar()->sizeHint().width();
    QFont font = m_listingFont;
    if (row >= 0) {
        const QModelIndex index = m_listingModel->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(m_listing);
        option.widget = m_listing;
        const auto needed = [&] {
            option.font = font;
            option.fontMetrics = QFontMetrics(font);
            return m_listing->itemDelegate()->sizeHint(option, index).width();
        };
        // Text widens with the size: the first guess is the size in
        // proportion, then a step at a time (each size tried loads the face
        // at that size, which takes a while for a Japanese face).
        if (const int first = needed(); first > width) {
            const double guess = std::floor(font.pointSizeF() * width / first / kStep) * kStep;
            font.setPointSizeF(std::max(kSmallest, guess));
            while (needed() > width && font.pointSizeF() - kStep >= kSmallest) {
                font.setPointSizeF(font.pointSizeF() - kStep);
            }
        }
    }
    m_listing->setFont(font);
}

void EntryWindow::pressDigit(int digit)
{
    const bool nothingTyped = m_record.entryCount() == 0 && m_record.entry().empty() &&
                              m_record.phase() == loto6::RecordEntry::Phase::MainNumber;
    if (nothingTyped && !m_begunOn) {
        m_begunOn = m_session.fingerprint();
    }
    if (m_record.pressDigit(digit) == loto6::RecordEntry::Refusal::TooLarge) {
        m_prompter.tell(this, QStringLiteral("入力が間違っていませんか？"), Prompter::Icon::None);
    }
    showState();
}

void EntryWindow::clearEntry()
{
    m_record.clearEntry();
    showState();
}

void EntryWindow::confirmEntry()
{
    const bool wasComplete = m_record.phase() == loto6::RecordEntry::Phase::Complete;
    switch (m_record.confirm()) {
    case loto6::RecordEntry::Refusal::NothingEntered:
        m_prompter.tell(this, QStringLiteral("数字が入力されていません"), Prompter::Icon::None);
        break;
    case loto6::RecordEntry::Refusal::AlreadyChosen:
        m_prompter.tell(this, QStringLiteral("この数字はすでに選択されています"),
                        Prompter::Icon::None);
        break;
    case loto6::RecordEntry::Refusal::None:
    case loto6::RecordEntry::Refusal::TooLarge:
        break;
    }
    showState();
    // The draw's last number: the keypad goes dark and データー入力 is next, with
    // the focus ring on it (not on 終　　了, where Space would drop the draw).
    if (!wasComplete && m_record.phase() == loto6::RecordEntry::Phase::Complete) {
        setAttribute(Qt::WA_KeyboardFocusChange); // cleared again by the next click
        m_saveButton->setFocus(Qt::TabFocusReason);
    }
}

// A history that was listed and is gone now (moved, deleted, a drive taken
// away) is not silently started afresh with this one draw.
bool EntryWindow::historyMayBeCreated()
{
    if (!m_historyWasListed || m_session.historyExists()) {
        return true;
    }
    const bool create =
        m_prompter.ask(this, historymessages::missingCreateQuestion(), Prompter::Icon::Exclamation,
                       Prompter::Buttons::OkCancel) == Prompter::Answer::Ok;
    if (create) {
        m_begunOn = m_session.fingerprint(); // the box told of the change
    }
    return create;
}

void EntryWindow::saveRecord()
{
    if (!historyMayBeCreated()) {
        return;
    }
    const SessionOutcome saved = m_session.saveRecord(m_record.pendingRecord(), m_begunOn);
    if (saved.result == SessionOutcome::Result::Changed) {
        // Nothing was saved: the listing shows the history as it is now, and
        // the typed draw stays, to be saved by pressing データー入力 again.
        m_begunOn = m_session.fingerprint();
    }
    if (!saved.done()) {
        m_prompter.tell(this, saved.text, saved.icon);
        return;
    }
    m_begunOn.reset();
    m_record.startNextDraw();
    showState();
    m_digitKeys[0]->setFocus();
    // The tickets kept for the draw just saved are checked at once.
    if (!saved.text.isEmpty()) {
        m_prompter.tell(this, saved.text, saved.icon);
    }
}

// Writes the keypad's state into the controls: entry, slots, prompt and which
// keys can be pressed.
void EntryWindow::showState()
{
    m_entry->setText(QString::fromStdString(m_record.entry()));
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i]->setText(QString::fromStdString(m_record.slotTexts()[i]));
    }
    layout::setFittingCaption(m_prompt, prompt(), m_promptFont);
    const bool complete = m_record.phase() == loto6::RecordEntry::Phase::Complete;
    for (QPushButton *key : m_digitKeys) {
        key->setEnabled(!complete);
    }
    m_clearKey->setEnabled(!complete);
    m_okKey->setEnabled(!complete);
    m_saveButton->setEnabled(complete);
}

QString EntryWindow::prompt() const
{
    switch (m_record.phase()) {
    case loto6::RecordEntry::Phase::MainNumber:
        return QStringLiteral("第%1本数字").arg(m_record.entryCount() + 1);
    case loto6::RecordEntry::Phase::Bonus:
        return bonusPrompt(m_record);
    case loto6::RecordEntry::Phase::Complete:
        return QStringLiteral("データー入力ボタンを押して下さい");
    }
    return {};
}

void EntryWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_listing->hasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        m_digitKeys[key - Qt::Key_0]->click();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const bool complete = m_record.phase() == loto6::RecordEntry::Phase::Complete;
        (complete ? m_saveButton : m_okKey)->click();
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Escape) {
        m_clearKey->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}
