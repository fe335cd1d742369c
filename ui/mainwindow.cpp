#include "ui/mainwindow.h"

#include "analysis/keptcheck.h"
#include "app/historymessages.h"
#include "history/atomicfile.h"
#include "history/bundledresults.h"
#include "history/filewriter.h"
#include "history/historytexts.h"
#include "history/recordundo.h"
#include "history/resultimport.h"
#include "predict/cyclemethod.h"
#include "predict/eliminationmethod.h"
#include "predict/randomsource.h"
#include "ui/backtestwindow.h"
#include "ui/checkwindow.h"
#include "ui/controlnames.h"
#include "ui/entrywindow.h"
#include "ui/filedroptarget.h"
#include "ui/historysession.h"
#include "ui/layouttable.h"
#include "ui/listingmodel.h"
#include "ui/prompter.h"
#include "ui/statswindow.h"
#include "ui/ticketwindow.h"
#include "ui/windowset.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>

namespace {

using layout::Align;
using layout::Kind;

// clang-format off
constexpr auto kControls = std::to_array<layout::Control>({
    // Outlines first: they lie underneath everything else.
    {"Shape1", Kind::Shape, "", 120, 720, 7695, 855},
    {"Shape2", Kind::Shape, "", 120, 1800, 7695, 1455},
    {"Shape3", Kind::Shape, "", 120, 3480, 7695, 1215},
    {mainform::kHeader, Kind::Label, "", 1320, 120, 5055, 375, 14.25},
    {"Label3", Kind::Label, "第１数字", 1800, 840, 855, 255},
    {"Label4", Kind::Label, "第２数字", 2760, 840, 975, 255},
    {"Label5", Kind::Label, "第３数字", 3720, 840, 855, 255},
    {"Label6", Kind::Label, "第４数字", 4680, 840, 855, 255},
    {"Label7", Kind::Label, "第５数字", 5640, 840, 855, 255},
    {"Label8", Kind::Label, "第６数字", 6720, 840, 735, 255, 0, Align::Left},
    {mainform::kRandomButton, Kind::Button, "神　頼　み", 360, 960, 1215, 375},
    {mainform::kRandomRow[0], Kind::BorderedLabel, "", 2040, 1080, 375, 375, 12},
    {mainform::kRandomRow[1], Kind::BorderedLabel, "", 3000, 1080, 375, 375, 12},
    {mainform::kRandomRow[2], Kind::BorderedLabel, "", 3960, 1080, 375, 375, 12},
    {mainform::kRandomRow[3], Kind::BorderedLabel, "", 4920, 1080, 375, 375, 12},
    {mainform::kRandomRow[4], Kind::BorderedLabel, "", 5880, 1080, 375, 375, 12},
    {mainform::kRandomRow[5], Kind::BorderedLabel, "", 6840, 1080, 375, 375, 12},
    {"Label9", Kind::Label, "第１候補", 1920, 1920, 735, 255},
    {"Label10", Kind::Label, "第２候補", 2880, 1920, 735, 255},
    {"Label11", Kind::Label, "第３候補", 3840, 1920, 735, 255},
    {"Label12", Kind::Label, "第４候補", 4800, 1920, 735, 255},
    {"Label13", Kind::Label, "第５候補", 5760, 1920, 735, 255},
    {"Label14", Kind::Label, "第６候補", 6720, 1920, 735, 255},
    {mainform::kEliminationButton, Kind::Button, "消去法予想", 360, 2040, 1215, 375},
    {mainform::kEliminationRow[0], Kind::BorderedLabel, "", 2040, 2160, 375, 375, 12},
    {mainform::kEliminationRow[1], Kind::BorderedLabel, "", 3000, 2160, 375, 375, 12},
    {mainform::kEliminationRow[2], Kind::BorderedLabel, "", 3960, 2160, 375, 375, 12},
    {mainform::kEliminationRow[3], Kind::BorderedLabel, "", 4920, 2160, 375, 375, 12},
    {mainform::kEliminationRow[4], Kind::BorderedLabel, "", 5880, 2160, 375, 375, 12},
    {mainform::kEliminationRow[5], Kind::BorderedLabel, "", 6840, 2160, 375, 375, 12},
    {mainform::kLagFrame, Kind::Frame, "データ", 360, 2520, 3375, 615},
    {mainform::kOneLag, Kind::Option, "１回差前", 120, 240, 975, 300, 6.75, Align::Left, false, "Frame1"},
    {mainform::kFiveLags, Kind::Option, "５回差前", 1320, 240, 975, 255, 6.75, Align::Left, false, "Frame1"},
    {mainform::kAllLags, Kind::Option, "全て", 2400, 240, 855, 255, 6.75, Align::Left, false, "Frame1"},
    {mainform::kEliminationListCaption, Kind::Label, "消　去　順", 3840, 2880, 975, 255},
    {mainform::kEliminationList, Kind::TextBox, "", 5040, 2760, 2175, 375, 9.75},
    {mainform::kCycleButton, Kind::Button, "周期法予想", 360, 3720, 1215, 375},
    {"Label18", Kind::Label, "第１数字", 1800, 3720, 855, 255},
    {"Label19", Kind::Label, "第２数字", 2760, 3720, 855, 255},
    {"Label20", Kind::Label, "第３数字", 3720, 3720, 855, 255},
    {"Label21", Kind::Label, "第４数字", 4680, 3720, 855, 255},
    {"Label22", Kind::Label, "第５数字", 5640, 3720, 855, 255},
    {"Label23", Kind::Label, "第６数字", 6600, 3720, 855, 255},
    {mainform::kCycleRow[0], Kind::BorderedLabel, "", 2040, 4080, 375, 375, 12},
    {mainform::kCycleRow[1], Kind::BorderedLabel, "", 3000, 4080, 375, 375, 12},
    {mainform::kCycleRow[2], Kind::BorderedLabel, "", 3960, 4080, 375, 375, 12},
    {mainform::kCycleRow[3], Kind::BorderedLabel, "", 4920, 4080, 375, 375, 12},
    {mainform::kCycleRow[4], Kind::BorderedLabel, "", 5880, 4080, 375, 375, 12},
    {mainform::kCycleRow[5], Kind::BorderedLabel, "", 6840, 4080, 375, 375, 12},
    {mainform::kPeriods, Kind::Combo, "", 960, 4200, 615, 300},
    {mainform::kPeriodsCaption, Kind::Label, "周期回数", 240, 4320, 735, 255, 8.25, Align::Left},
    {mainform::kEntryButton, Kind::Button, "抽選結果入力", 1560, 5040, 1695, 375},
    {mainform::kEndButton, Kind::Button, "終　　了", 4440, 5040, 1695, 375},
});
// clang-format on

constexpr int kClientWidth = 7875;
constexpr int kClientHeight = 5610;

QString headerText(int nextDraw)
{
    return QStringLiteral("第%1回　ロト６予想").arg(nextDraw);
}

// "第1回から第2097回（2026-04-27）まで": what the bundled results hold.
QString bundledRangeText()
{
    return QStringLiteral("第1回から第%1回（%2）まで")
        .arg(loto6::kBundledLastDraw)
        .arg(QLatin1String(loto6::kBundledLastDate.data(), loto6::kBundledLastDate.size()));
}

// Where the draws after the bundled ones come from.
QString newerResultsText()
{
    return QStringLiteral("それより新しい回は、公表されている過去の抽選結果のCSVファイルを "
                          "ファイル > 過去の抽選結果を取り込む… で取り込むか、"
                          "「抽選結果入力」のキーパッドで入力します。");
}

} // namespace

MainWindow::MainWindow(HistorySession &session, Prompter &prompter,
                       std::unique_ptr<loto6::RandomSource> random, QWidget *parent)
    : QWidget(parent), m_session(session), m_prompter(prompter),
      m_random(random ? std::move(random)
                      : std::make_unique<loto6::ClockSeededRandom>(
                            loto6::ClockSeededRandom::clockSeed())),
      m_windows(std::make_unique<WindowSet>(session, prompter, [this] { return proposals(); }))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(layout::programIcon());
    setWindowTitle(QStringLiteral("スウヨミ　予想支援ソフト　Ver3.0"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(layout::defaultUiFont());
    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("form"));
    layout::build(m_form, kControls);
    findControls();
    createMenus();
    placeFormBelowMenuBar();

    for (int period = 2; period <= 20; ++period) {
        m_periods->addItem(QString::number(period));
    }
    m_periods->setCurrentIndex(-1);
    m_oneLag->setChecked(true);
    QPalette grey = m_eliminationList->palette();
    // The light grey box with dark text in it, whatever the desktop's colours.
    grey.setColor(QPalette::Base, QColor(192, 192, 192));
    grey.setColor(QPalette::Text, Qt::black);
    m_eliminationList->setPalette(grey);

    connectControls();
    setTabOrder();
    describeForScreenReaders();
    keepOptionTabStopOnTheSelected();
    m_randomButton->setFocus();
    m_fileDrop = new FileDropTarget(this);
    connect(m_fileDrop, &FileDropTarget::fileDropped, this, &MainWindow::importResultFile);
    setBundledResults(loto6::findBundledResults(
        historymessages::filePath(QCoreApplication::applicationDirPath())));

    connect(&m_session, &HistorySession::changed, this, &MainWindow::onHistoryChanged);
    reloadHistory();
}

// Closing windows changes the focus: this window stops listening before its
// own members go, and before the entry window goes.
MainWindow::~MainWindow()
{
    disconnect(m_optionFocusWatch);
    disconnect(m_focusWatch);
    m_windows.reset();
}

EntryWindow *MainWindow::entryWindow() const
{
    return m_windows->existingEntryWindow();
}

CheckWindow *MainWindow::checkWindow() const
{
    return m_windows->existingCheckWindow();
}

BacktestWindow *MainWindow::backtestWindow() const
{
    return m_windows->existingBacktestWindow();
}

StatsWindow *MainWindow::statsWindow() const
{
    return m_windows->existingStatsWindow();
}

TicketWindow *MainWindow::ticketWindow() const
{
    return m_windows->existingTicketWindow();
}

std::span<const layout::Control> MainWindow::controlTable()
{
    return kControls;
}

// Each menu's entries in the order they appear.
void MainWindow::createMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false); // always across the top of this window

    m_fileMenu = m_menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    m_importAction = m_fileMenu->addAction(QStringLiteral("過去の抽選結果を取り込む(&I)…"));
    m_importAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(m_importAction, &QAction::triggered, this, &MainWindow::chooseAndImport);
    m_importBundledAction = m_fileMenu->addAction(QStringLiteral("同梱の抽選結果を取り込む"));
    connect(m_importBundledAction, &QAction::triggered, this, &MainWindow::importBundled);
    m_fileMenu->addSeparator();
    m_undoAction = m_fileMenu->addAction(QStringLiteral("最後に保存した抽選結果を取り消す…"));
    m_undoAction->setObjectName(QStringLiteral("undoLastDraw"));
    connect(m_undoAction, &QAction::triggered, this, &MainWindow::undoLastDraw);
    m_fileMenu->addSeparator();
    QAction *end = m_fileMenu->addAction(QStringLiteral("終了(&X)"));
    end->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(end, &QAction::triggered, this, &MainWindow::endProgram);

    m_predictMenu = m_menuBar->addMenu(QStringLiteral("予想(&P)"));
    QAction *tickets = m_predictMenu->addAction(QStringLiteral("買い目を作る(&T)…"));
    connect(tickets, &QAction::triggered, this, &MainWindow::openTicketWindow);

    m_analysisMenu = m_menuBar->addMenu(QStringLiteral("分析(&A)"));
    QAction *backtest = m_analysisMenu->addAction(QStringLiteral("予想の成績(&B)…"));
    connect(backtest, &QAction::triggered, this, &MainWindow::openBacktestWindow);
    QAction *stats = m_analysisMenu->addAction(QStringLiteral("出現傾向(&S)…"));
    connect(stats, &QAction::triggered, this, &MainWindow::openStatsWindow);
    QAction *check = m_analysisMenu->addAction(QStringLiteral("当せん確認(&C)…"));
    connect(check, &QAction::triggered, this, &MainWindow::openCheckWindow);

    m_helpMenu = m_menuBar->addMenu(QStringLiteral("ヘルプ(&H)"));
    QAction *help = m_helpMenu->addAction(QStringLiteral("使い方(&H)"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &MainWindow::showHelp);
    QAction *about = m_helpMenu->addAction(QStringLiteral("このソフトについて(&A)"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);

    m_analysisMenu->menuAction()->setVisible(!m_analysisMenu->isEmpty());
}

// The form keeps the size and positions of its table; the window is the menu
// bar and the form, one above the other, and cannot be resized.
void MainWindow::placeFormBelowMenuBar()
{
    m_form->setFixedSize(layout::pixels(kClientWidth), layout::pixels(kClientHeight));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(m_menuBar);
    column->addWidget(m_form);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->activate();
    layout::centre(this);
}

// Reloading happens while the window is being created, too.
void MainWindow::tellOnScreen(const QString &text)
{
    Prompter::whenOnScreen(this, [this, text] { m_prompter.tell(this, text); });
}

QString MainWindow::historyFileText() const
{
    return m_session.historyFileText();
}

void MainWindow::showHelp()
{
    m_prompter.inform(
        this, QStringLiteral("使い方"),
        QStringLiteral(
            "次の抽選の数字を三つのやり方で六つずつ選びます。\n"
            "\n"
            "・神　頼　み: 1から43までの数字からでたらめに六つ選びます。\n"
            "・消去法予想: 過去の抽選結果で、各回の数字と前の回の数字の関係を集計し、"
            "集計の多い六つを選びます。「データ」で何回前までを比べるか"
            "（１回差前・５回差前・全て）を選びます。\n"
            "・周期法予想: 「周期回数」で選んだ回数だけ前の抽選結果から二つから四つを引き継ぎ、"
            "残りをでたらめに選びます。\n"
            "\n"
            "どのやり方も当せんの確率を変えるものではありません。"
            "どの六つの数字も１等に当たる確率は6,096,454分の1です。\n"
            "\n"
            "新しい抽選結果は「抽選結果入力」で一つずつ入力して保存します。"
            "最後に保存した抽選結果は ファイル > 最後に保存した抽選結果を取り消す… "
            "で取り消せます。\n"
            "\n"
            "分析メニュー:\n"
            "・予想の成績… 三つのやり方が過去の各回でどれだけ当たったかを、偶然の場合と比べます\n"
            "・出現傾向… 各数字が出た回数と、最後に出てからの回数です\n"
            "・当せん確認… 手持ちの数字を抽選結果と照らし合わせ、等級を調べます\n"
            "\n"
            "過去の抽選結果は、公表されている過去の抽選結果のCSVファイルを手に入れて取り込めます:\n"
            "・ファイル > 過去の抽選結果を取り込む… でファイルを選ぶ\n"
            "・ファイルをこのウィンドウにドロップする\n"
            "・コマンドラインで loto6 --import ファイル\n"
            "\n"
            "このソフトには%2の抽選結果が同梱されていて、ファイル > 同梱の抽選結果を取り込む "
            "（コマンドラインでは loto6 --import-bundled）で取り込めます。%3\n"
            "\n"
            "抽選結果を保存している履歴ファイル:\n%1")
            .arg(historyFileText(), bundledRangeText(), newerResultsText()));
}

void MainWindow::showAbout()
{
    m_prompter.inform(this, QStringLiteral("このソフトについて"),
                      QStringLiteral("スウヨミ　予想支援ソフト\n"
                                     "バージョン %1\n"
                                     "ライセンス: GPL-3.0-or-later\n"
                                     "\n"
                                     "同梱の抽選結果: %3\n"
                                     "%4\n"
                                     "\n"
                                     "履歴ファイル:\n%2")
                          .arg(QCoreApplication::applicationVersion(), historyFileText(),
                               bundledRangeText(), newerResultsText()));
}

void MainWindow::findControls()
{
    layout::find(this, m_header, QString::fromLatin1(mainform::kHeader));
    for (int m = 0; m < 6; ++m) {
        layout::find(this, m_randomRow[m], QString::fromLatin1(mainform::kRandomRow[m]));
        layout::find(this, m_eliminationRow[m], QString::fromLatin1(mainform::kEliminationRow[m]));
        layout::find(this, m_cycleRow[m], QString::fromLatin1(mainform::kCycleRow[m]));
    }
    layout::find(this, m_randomButton, QString::fromLatin1(mainform::kRandomButton));
    layout::find(this, m_entryButton, QString::fromLatin1(mainform::kEntryButton));
    layout::find(this, m_endButton, QString::fromLatin1(mainform::kEndButton));
    layout::find(this, m_cycleButton, QString::fromLatin1(mainform::kCycleButton));
    layout::find(this, m_eliminationButton, QString::fromLatin1(mainform::kEliminationButton));
    layout::find(this, m_oneLag, QString::fromLatin1(mainform::kOneLag));
    layout::find(this, m_fiveLags, QString::fromLatin1(mainform::kFiveLags));
    layout::find(this, m_allLags, QString::fromLatin1(mainform::kAllLags));
    layout::find(this, m_eliminationList, QString::fromLatin1(mainform::kEliminationList));
    layout::find(this, m_periods, QString::fromLatin1(mainform::kPeriods));
}

void MainWindow::connectControls()
{
    // Return presses the focused button, as Space does.
    for (QPushButton *button :
         {m_randomButton, m_entryButton, m_endButton, m_cycleButton, m_eliminationButton}) {
        button->setAutoDefault(true);
    }
    connect(m_randomButton, &QPushButton::clicked, this, &MainWindow::pickAtRandom);
    connect(m_cycleButton, &QPushButton::clicked, this, &MainWindow::pickByCycle);
    connect(m_eliminationButton, &QPushButton::clicked, this, &MainWindow::pickByElimination);
    connect(m_entryButton, &QPushButton::clicked, this, &MainWindow::openEntryWindow);
    connect(m_endButton, &QPushButton::clicked, this, &MainWindow::endProgram);
    connect(m_oneLag, &QRadioButton::clicked, this, [this] { m_lagDepth = 1; });
    connect(m_fiveLags, &QRadioButton::clicked, this, [this] { m_lagDepth = 5; });
    connect(m_allLags, &QRadioButton::clicked, this, &MainWindow::chooseAllLags);
    connect(m_periods, &QComboBox::activated, this,
            [this](int index) { m_cyclePeriod = m_periods->itemText(index).toInt(); });
    m_focusWatch = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                           &MainWindow::onFocusWindowChanged);
}

void MainWindow::setTabOrder()
{
    layout::setTabOrder({m_randomButton, m_entryButton, m_endButton, m_cycleButton,
                         m_eliminationButton, m_eliminationList, m_periods, m_oneLag, m_fiveLags,
                         m_allLags});
}

// A label's text is all a screen reader says of it, so the boxes keep their
// number as their name and say in their description which row and heading
// they belong to; each heading is linked to its box.
void MainWindow::describeForScreenReaders()
{
    m_periods->setAccessibleName(QStringLiteral("周期回数"));
    m_eliminationList->setAccessibleName(QStringLiteral("消去順"));
    QLabel *periodsLabel = nullptr;
    layout::find(this, periodsLabel, QString::fromLatin1(mainform::kPeriodsCaption));
    periodsLabel->setBuddy(m_periods);
    QLabel *listLabel = nullptr;
    layout::find(this, listLabel, QString::fromLatin1(mainform::kEliminationListCaption));
    listLabel->setBuddy(m_eliminationList);

    const auto describeRow = [this](const std::array<QLabel *, 6> &row, const QString &method,
                                    int firstHeading) {
        for (int m = 0; m < 6; ++m) {
            QLabel *heading = nullptr;
            layout::find(this, heading, QStringLiteral("Label%1").arg(firstHeading + m));
            heading->setBuddy(row[m]);
            row[m]->setAccessibleDescription(method + QLatin1Char(' ') + heading->text());
        }
    };
    describeRow(m_randomRow, QStringLiteral("神頼み"), 3);
    describeRow(m_eliminationRow, QStringLiteral("消去法"), 9);
    describeRow(m_cycleRow, QStringLiteral("周期法"), 18);
}

// Tab reaches the option group on its selected option only; the arrow keys
// still move between the options.
void MainWindow::keepOptionTabStopOnTheSelected()
{
    const auto update = [this] {
        for (QRadioButton *option : {m_oneLag, m_fiveLags, m_allLags}) {
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton *option : {m_oneLag, m_fiveLags, m_allLags}) {
        connect(option, &QRadioButton::toggled, this, update);
    }
    // The toolkit hands the tab stop to whichever option gains the focus,
    // also to 全て when the focus comes back to it after its box was answered
    // with キャンセル; the selected option takes it back.
    m_optionFocusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this, update](QWidget *, QWidget *now) {
            if (now == m_oneLag || now == m_fiveLags || now == m_allLags) {
                update();
            }
        });
    update();
}

// At the start and on coming back from the entry window: the file is read
// again (a change found goes through onHistoryChanged first).
void MainWindow::reloadHistory()
{
    m_session.reread();
    if (m_eliminating) {
        return; // the table is taken again once the method is done
    }
    const loto6::ReadStatus status = loadTable();
    if (status == loto6::ReadStatus::Ok) {
        tellOutgrownOnce();
    } else {
        tellUnreadableOnce(status);
    }
}

loto6::ReadStatus MainWindow::loadTable()
{
    m_session.fillTable(m_table);
    m_header->setText(headerText(m_table.nextDrawNumber()));
    m_undoAction->setEnabled(m_table.fileLineCount > 0);
    return m_session.status();
}

void MainWindow::onHistoryChanged()
{
    if (m_eliminating) {
        m_changeWaiting = true;
        return;
    }
    m_changeWaiting = false;
    const loto6::ReadStatus status = loadTable();
    clearResults();
    if (status != loto6::ReadStatus::Ok) {
        tellUnreadableOnce(status);
    }
}

void MainWindow::clearResults()
{
    for (const std::array<QLabel *, 6> *row : {&m_randomRow, &m_eliminationRow, &m_cycleRow}) {
        for (QLabel *label : *row) {
            label->clear();
        }
    }
    m_proposals.fill(std::nullopt);
    m_eliminationList->clear();
}

// Once a run: coming back from the entry window without a save does not say it again.
void MainWindow::tellUnreadableOnce(loto6::ReadStatus status)
{
    if (m_toldUnreadable) {
        return;
    }
    m_toldUnreadable = true;
    if (status != loto6::ReadStatus::Missing) {
        tellOnScreen(historymessages::unreadableGoingOn(status, m_session.historyFile()));
        return;
    }
    // No history yet: a first start. The box offers the results that come along.
    Prompter::whenOnScreen(this, [this] {
        const Prompter::Answer answer =
            m_prompter.ask(this,
                           QStringLiteral("抽選結果はまだ保存されていません。\n"
                                          "このソフトに同梱の%1の抽選結果を取り込めます。\n%2\n"
                                          "\n"
                                          "履歴ファイル:\n%3")
                               .arg(bundledRangeText(), newerResultsText(), historyFileText()),
                           Prompter::Icon::Information, Prompter::Buttons::ImportOrLater);
        if (answer == Prompter::Answer::ImportBundled) {
            importBundled();
        } else if (answer == Prompter::Answer::Import) {
            chooseAndImport();
        }
    });
}

void MainWindow::tellOutgrownOnce()
{
    const QString note = outgrownNoteOnce();
    if (!note.isEmpty()) {
        tellOnScreen(note);
    }
}

// The note that the predictions use the newest draws only, due once for each
// history file (remembered from one run to the next); empty when not due.
QString MainWindow::outgrownNoteOnce()
{
    if (!m_table.outgrewTable()) {
        return {};
    }
    const QString file = historymessages::fileText(
        std::filesystem::absolute(m_session.historyFile()).lexically_normal());
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("loto6"),
                       QStringLiteral("loto6"));
    const QString key = QStringLiteral("historiesToldOutgrown");
    QStringList told = settings.value(key).toStringList();
    if (told.contains(file)) {
        return {};
    }
    told << file;
    settings.setValue(key, told);
    return QStringLiteral("履歴ファイルの抽選結果が%1回分あります。\n"
                          "予想には最新の%2回分を使います。")
        .arg(m_table.fileLineCount)
        .arg(loto6::kTableSlots);
}

void MainWindow::chooseAndImport()
{
    // The import begins here: a history changed while the dialog is open is
    // not imported into blind.
    m_importBegunOn = loto6::readFingerprint(m_session.historyFile());
    const QString file =
        m_prompter.chooseFile(this, QStringLiteral("過去の抽選結果を取り込む"),
                              {QStringLiteral("抽選結果ファイル (*.csv *.txt *.dat)"),
                               QStringLiteral("すべてのファイル (*)")});
    if (!file.isEmpty()) {
        importResultFile(file);
    }
}

void MainWindow::setBundledResults(std::filesystem::path file)
{
    m_bundledResults = std::move(file);
    m_importBundledAction->setEnabled(!m_bundledResults.empty() && m_importAction->isEnabled());
}

// The bundled results go the way of any result file.
void MainWindow::importBundled()
{
    if (m_bundledResults.empty()) {
        m_prompter.tell(this, QStringLiteral("同梱の抽選結果のファイルが見つかりません。"));
        return;
    }
    importFrom(m_bundledResults);
}

// The header and the table show the new draws behind the message already.
void MainWindow::importResultFile(const QString &path)
{
    importFrom(historymessages::filePath(path));
}

void MainWindow::importFrom(const std::filesystem::path &file)
{
    loto6::SystemFileWriter writer;
    const std::optional<loto6::HistoryFingerprint> begunOn =
        m_importBegunOn ? m_importBegunOn : loto6::readFingerprint(m_session.historyFile());
    m_importBegunOn.reset();
    const loto6::ImportResult result = loto6::importResults(file, m_session.historyFile(), writer,
                                                            loto6::HistoryLock::kWait, begunOn);
    QString text = QString::fromStdString(result.message);
    switch (result.status) {
    case loto6::ImportStatus::Imported:
        m_session.reread(); // every window follows, this one's header included
        if (const std::string kept = loto6::keptResultsAfterSaving(m_session.historyFile(),
                                                                   result.firstNew, result.lastNew);
            !kept.empty()) {
            text += QStringLiteral("\n\n") + QString::fromStdString(kept);
        }
        if (const QString note = outgrownNoteOnce(); !note.isEmpty()) {
            text += QStringLiteral("\n\n") + note;
        }
        m_prompter.tell(this, text, Prompter::Icon::Information);
        return;
    case loto6::ImportStatus::NothingNew:
        m_prompter.tell(this, text, Prompter::Icon::Information);
        return;
    case loto6::ImportStatus::Changed:
        m_session.reread(); // the header and every window show the history as it is now
        m_prompter.tell(this, text);
        return;
    case loto6::ImportStatus::Refused:
    case loto6::ImportStatus::WriteFailed:
    case loto6::ImportStatus::Busy:
        m_prompter.tell(this, text);
        return;
    }
}

// Coming back to this window from the entry window reloads the history; coming
// back from a message box or another application does not.
void MainWindow::onFocusWindowChanged(QWindow *window)
{
    if (!window) {
        return;
    }
    const bool fromEntry = m_entryWasActive;
    m_entryWasActive = entryWindow() != nullptr && window == entryWindow()->windowHandle();
    if (fromEntry && window == windowHandle()) {
        reloadHistory();
    }
}

void MainWindow::pickAtRandom()
{
    loto6::ransu(m_pool, *m_random);
    showProposal(Proposal::Random, m_pool);
}

void MainWindow::pickByCycle()
{
    const loto6::CycleResult result = loto6::cyclePick(m_table, m_cyclePeriod, *m_random);
    switch (result.outcome) {
    case loto6::CycleOutcome::NoPeriod:
        m_prompter.tell(this, QStringLiteral("周期回数を指定して下さい"));
        return;
    case loto6::CycleOutcome::PeriodTooLong:
        m_prompter.tell(this, QStringLiteral("保存されている抽選結果が周期回数より少ないため、"
                                             "周期法予想ができません"));
        return;
    case loto6::CycleOutcome::Picked:
        showProposal(Proposal::Cycle, result.candidates);
        return;
    }
}

void MainWindow::pickByElimination()
{
    setEliminationLocked(true);
    for (QLabel *label : m_eliminationRow) {
        label->setText(QStringLiteral(" "));
    }
    m_proposals[static_cast<std::size_t>(Proposal::Elimination)].reset();
    m_eliminationList->setPlainText(QStringLiteral(" "));
    m_eliminationList->setPlainText(QStringLiteral("消去数字選択中"));

    const auto keepGoing = [this] {
        QCoreApplication::processEvents();
        return !m_ending;
    };
    m_eliminating = true;
    const std::optional<loto6::EliminationResult> result =
        loto6::runElimination(m_table, m_lagDepth, keepGoing);
    m_eliminating = false;
    if (!result) {
        return; // the program is ending
    }
    m_eliminationList->setPlainText(QString());
    m_eliminationList->setPlainText(QString::fromStdString(result->list));
    showProposal(Proposal::Elimination, result->picks);
    setEliminationLocked(false);
    if (m_changeWaiting) {
        onHistoryChanged(); // the picks were for the history before the change
    }
}

void MainWindow::setEliminationLocked(bool locked)
{
    for (QWidget *control : std::initializer_list<QWidget *>{m_entryButton, m_eliminationButton,
                                                             m_oneLag, m_fiveLags, m_allLags}) {
        control->setEnabled(!locked);
    }
    // The method reads the table while it runs: no import may reload it.
    m_importAction->setEnabled(!locked);
    m_importBundledAction->setEnabled(!locked && !m_bundledResults.empty());
    m_fileDrop->setEnabled(!locked);
}

void MainWindow::chooseAllLags()
{
    const Prompter::Answer answer =
        m_prompter.ask(this, QStringLiteral("計算に時間が掛かります。よろしいですか？"),
                       Prompter::Icon::Exclamation, Prompter::Buttons::OkCancel);
    if (answer == Prompter::Answer::Ok) {
        m_lagDepth = m_table.drawCount - 1;
        return;
    }
    m_oneLag->setChecked(true);
    m_lagDepth = 1;
}

void MainWindow::openEntryWindow()
{
    WindowSet::bringUp(m_windows->entryWindow());
}

// Shows the last line of the history, and removes it once confirmed.
void MainWindow::undoLastDraw()
{
    const loto6::LastRecord last = loto6::findLastRecord(m_session.historyFile());
    if (last.status != loto6::LastRecord::Status::Found) {
        m_prompter.tell(this, last.status == loto6::LastRecord::Status::NothingToUndo
                                  ? QStringLiteral("取り消す抽選結果がありません。")
                                  : historymessages::unreadable(loto6::ReadStatus::Unreadable,
                                                                m_session.historyFile()));
        return;
    }
    const QString question = QStringLiteral("最後に保存した次の抽選結果を取り消しますか？\n%1")
                                 .arg(ListingModel::drawText(last.number, last.line));
    if (m_prompter.ask(this, question, Prompter::Icon::Exclamation, Prompter::Buttons::OkCancel) !=
        Prompter::Answer::Ok) {
        return;
    }
    const loto6::UndoOutcome undone = loto6::removeLastRecord(m_session.historyFile(), last);
    switch (undone.result) {
    case loto6::UndoResult::Ok:
        m_session.reread(); // every window follows
        return;
    case loto6::UndoResult::Changed:
        m_session.reread(); // every window shows the history as it is now
        m_prompter.tell(this, historymessages::changedBeforeUndo(m_table.fileLineCount));
        return;
    case loto6::UndoResult::Busy:
        m_prompter.tell(this, historymessages::busyRetryLater());
        return;
    case loto6::UndoResult::Failed:
    case loto6::UndoResult::NothingToUndo:
        m_prompter.tell(this, historymessages::undoFailed(
                                  m_session.historyFile(),
                                  loto6::writeFailureText(undone.cause, undone.error, undone.atLock,
                                                          m_session.historyFile())));
        return;
    }
}

void MainWindow::openStatsWindow()
{
    WindowSet::bringUp(m_windows->statsWindow());
}

void MainWindow::endProgram()
{
    m_ending = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::openCheckWindow()
{
    WindowSet::bringUp(m_windows->checkWindow());
}

void MainWindow::openTicketWindow()
{
    WindowSet::bringUp(m_windows->ticketWindow());
}

void MainWindow::openBacktestWindow()
{
    WindowSet::bringUp(m_windows->backtestWindow());
}

std::vector<loto6::Ticket> MainWindow::proposals() const
{
    std::vector<loto6::Ticket> filled;
    for (const std::optional<loto6::Ticket> &ticket : m_proposals) {
        const bool complete = ticket && std::all_of(ticket->begin(), ticket->end(), [](int n) {
                                  return n >= 1 && n <= loto6::kHighestNumber;
                              });
        if (complete) {
            filled.push_back(*ticket);
        }
    }
    return filled;
}

// The row's labels show the first six numbers, and so does what the other
// windows are given as this window's proposals.
void MainWindow::showProposal(Proposal row, std::span<const int> numbers)
{
    const std::array<std::array<QLabel *, 6> *, 3> rows{&m_randomRow, &m_eliminationRow,
                                                        &m_cycleRow};
    loto6::Ticket shown(loto6::kNumbersPerTicket);
    for (std::size_t m = 0; m < shown.size(); ++m) {
        shown[m] = numbers[m];
        (*rows[static_cast<std::size_t>(row)])[m]->setText(QString::number(shown[m]));
    }
    m_proposals[static_cast<std::size_t>(row)] = shown;
}
