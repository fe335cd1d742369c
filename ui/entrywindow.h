// The result entry window: lists the stored draws newest first and takes a new
// draw number by number through an on-screen keypad (or the keyboard), then
// appends it to the history file. It lists what the history session read and
// lists it again whenever the session says the history changed.
#pragma once

#include "history/historyfingerprint.h"
#include "history/recordentry.h"

#include <QFont>
#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

class QLabel;
class QListView;
class QPushButton;
class ListingModel;
class HistorySession;
class Prompter;

class EntryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit EntryWindow(HistorySession &session, Prompter &prompter, QWidget *parent = nullptr);

    const loto6::RecordEntry &recordEntry() const { return m_record; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void findControls();
    void connectControls();
    void setTabOrder();
    void describeForScreenReaders();
    void startAfresh();
    void showListing();
    // The history changed (here or anywhere else): listed again while the
    // window is open; the draw being typed stays as it is.
    void refreshListing();
    void fitListingFont();

    void pressDigit(int digit);
    void clearEntry();
    void confirmEntry();
    bool historyMayBeCreated();
    void saveRecord();
    void showState();
    QString prompt() const;

    HistorySession &m_session;
    Prompter &m_prompter;
    loto6::RecordEntry m_record;

    QLabel *m_prompt = nullptr;
    QFont m_promptFont;  // the prompt's font in the table
    QFont m_listingFont; // the listing's font in the table, before fitting
    QLabel *m_entry = nullptr;
    std::vector<QLabel *> m_slots; // the game's main numbers, then its bonus numbers
    std::array<QPushButton *, 10> m_digitKeys{};
    QPushButton *m_clearKey = nullptr;
    QPushButton *m_okKey = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QListView *m_listing = nullptr;
    ListingModel *m_listingModel = nullptr;
    bool m_historyWasListed = false;
    // The history as it was when the user began typing this draw, or when a
    // box last told them of a change: a save onto anything else is refused.
    std::optional<loto6::HistoryFingerprint> m_begunOn;
};
