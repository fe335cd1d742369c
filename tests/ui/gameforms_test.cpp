// The main window and the entry window for each game: as many boxes as the
// game's numbers, placed inside the window, the game's headings and prompts,
// and a draw typed on the keypad saved as the game's record.
#include "history/games.h"
#include "support/controls.h"
#include "support/files.h"
#include "support/scriptedprompter.h"
#include "support/windowchecks.h"
#include "ui/controlnames.h"
#include "ui/entrywindow.h"
#include "ui/historysession.h"
#include "ui/mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

Q_DECLARE_METATYPE(const loto6::Game *)

namespace {

const loto6::Game *gameOf(const QString &key)
{
    for (const loto6::Game *game :
         {&loto6::loto6Game(), &loto6::loto7Game(), &loto6::miniLotoGame()}) {
        if (QString::fromUtf8(game->key.data(), static_cast<qsizetype>(game->key.size())) == key) {
            return game;
        }
    }
    qFatal("no game %s", qPrintable(key));
}

// A well-formed record of the game for draw d: k + b different numbers.
QByteArray recordFor(const loto6::Game &game, int draw)
{
    QByteArray line;
    for (int i = 0; i < game.numbersPerDraw(); ++i) {
        const int n = (draw * 7 + i * 3) % game.highestNumber + 1;
        line += QByteArray::number(n).rightJustified(2, '0') + ',';
    }
    return line;
}

// A history of well-formed records whose numbers differ within each draw.
QByteArray historyOf(const loto6::Game &game, int draws)
{
    QByteArray text;
    for (int d = 1; d <= draws; ++d) {
        text += recordFor(game, d) + "\r\n";
    }
    return text;
}

struct Windows
{
    Windows(const loto6::Game &game, const QByteArray &history)
    {
        writeFile(historyFile(), history);
        session = std::make_unique<HistorySession>(historyFile().toStdString(), game);
    }
    QString historyFile() const { return dir.filePath(QStringLiteral("history.dat")); }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<HistorySession> session;
};

// Clicks the keypad for one number and O K.
void typeNumber(const QWidget *entry, int number)
{
    const auto click = [entry](const char *name) {
        QTest::mouseClick(findControl<QPushButton>(entry, QString::fromLatin1(name)),
                          Qt::LeftButton);
    };
    if (number >= 10) {
        click(entryform::kDigitKeys[number / 10]);
    }
    click(entryform::kDigitKeys[number % 10]);
    click(entryform::kOkKey);
}

QString promptOf(const QWidget *entry)
{
    return findControl<QLabel>(entry, QString::fromLatin1(entryform::kPrompt))->text();
}

// The controls of those names that the window has, in order.
int countOf(const QWidget *window, const auto &names)
{
    int found = 0;
    for (const char *name : names) {
        found += window->findChild<QWidget *>(QString::fromLatin1(name)) != nullptr ? 1 : 0;
    }
    return found;
}

void addGameRows()
{
    QTest::addColumn<QString>("game");
    QTest::newRow("loto6") << QStringLiteral("loto6");
    QTest::newRow("loto7") << QStringLiteral("loto7");
    QTest::newRow("miniloto") << QStringLiteral("miniloto");
}

} // namespace

class GameFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void mainFormRows_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("header");
        QTest::newRow("loto6") << QStringLiteral("loto6") << QStringLiteral("第13回　ロト６予想");
        QTest::newRow("loto7") << QStringLiteral("loto7") << QStringLiteral("第13回　ロト７予想");
        QTest::newRow("miniloto") << QStringLiteral("miniloto")
                                  << QStringLiteral("第13回　ミニロト予想");
    }

    // Each row holds a box per number of the game's ticket, evenly spaced,
    // each under its heading and inside the window's outline.
    void mainFormRows()
    {
        QFETCH(QString, game);
        QFETCH(QString, header);
        const loto6::Game &g = *gameOf(game);
        Windows w(g, historyOf(g, 12));
        MainWindow window(*w.session, w.prompter);
        window.showHistory();
        showWindow(&window);
        QCOMPARE(window.windowTitle(), QStringLiteral("スウヨミ　予想支援ソフト　Ver3.0"));
        QCOMPARE(findControl<QLabel>(&window, QString::fromLatin1(mainform::kHeader))->text(),
                 header);
        QCOMPARE(controlsOutsideTheirParent(&window), QStringList());
        const int k = g.ticketNumbers();
        const std::array<std::pair<const std::array<const char *, loto6::kMostMainNumbers> *,
                                   const std::array<const char *, loto6::kMostMainNumbers> *>,
                         3>
            rows{{{&mainform::kRandomBoxes, &mainform::kRandomHeadings},
                  {&mainform::kEliminationBoxes, &mainform::kEliminationHeadings},
                  {&mainform::kCycleBoxes, &mainform::kCycleHeadings}}};
        const QWidget *outline = findControl(&window, QStringLiteral("Shape1"));
        for (const auto &[boxes, headings] : rows) {
            QCOMPARE(countOf(&window, *boxes), k);
            QCOMPARE(countOf(&window, *headings), k);
            QList<int> steps;
            for (int m = 0; m < k; ++m) {
                auto *box = findControl<QLabel>(&window, QString::fromLatin1((*boxes)[m]));
                auto *heading = findControl<QLabel>(&window, QString::fromLatin1((*headings)[m]));
                QCOMPARE(heading->buddy(), box);
                QVERIFY2(captionOverflow(heading).isEmpty(), qPrintable(heading->text()));
                QVERIFY(heading->text().startsWith(QStringLiteral("第")));
                QVERIFY(outline->geometry().left() < box->geometry().left());
                QVERIFY(box->geometry().right() < outline->geometry().right());
                if (m > 0) {
                    const QWidget *before =
                        findControl(&window, QString::fromLatin1((*boxes)[m - 1]));
                    QCOMPARE(box->y(), before->y());
                    steps << box->x() - before->x();
                }
            }
            QVERIFY(steps.first() >
                    findControl(&window, QString::fromLatin1((*boxes)[0]))->width());
            // Evenly spaced; Loto 6's form was laid out to the pixel, so
            // its steps may differ by one.
            const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
            QVERIFY2(*most - *least <= (game == QLatin1String("loto6") ? 1 : 0),
                     qPrintable(QStringLiteral("%1 to %2").arg(*least).arg(*most)));
        }
    }

    void mainFormProposals_data() { addGameRows(); }

    // Each method fills its row with the game's k numbers, and the
    // elimination list names every number once.
    void mainFormProposals()
    {
        QFETCH(QString, game);
        const loto6::Game &g = *gameOf(game);
        Windows w(g, historyOf(g, 12));
        MainWindow window(*w.session, w.prompter);
        window.showHistory();
        showWindow(&window);
        const auto click = [&window](const char *name) {
            QTest::mouseClick(findControl(&window, QString::fromLatin1(name)), Qt::LeftButton);
        };
        click(mainform::kRandomButton);
        click(mainform::kEliminationButton);
        auto *list =
            findControl<QPlainTextEdit>(&window, QString::fromLatin1(mainform::kEliminationList));
        QTRY_VERIFY(findControl(&window, QString::fromLatin1(mainform::kEntryButton))->isEnabled());
        auto *periods = findControl<QComboBox>(&window, QString::fromLatin1(mainform::kPeriods));
        periods->setFocus();
        QTest::keyClick(periods, Qt::Key_Down);
        click(mainform::kCycleButton);
        const std::array<const std::array<const char *, loto6::kMostMainNumbers> *, 3> rows{
            &mainform::kRandomBoxes, &mainform::kEliminationBoxes, &mainform::kCycleBoxes};
        for (const auto *boxes : rows) {
            QList<int> shown;
            for (int m = 0; m < g.ticketNumbers(); ++m) {
                shown << findControl<QLabel>(&window, QString::fromLatin1((*boxes)[m]))
                             ->text()
                             .toInt();
            }
            QCOMPARE(QSet<int>(shown.begin(), shown.end()).size(), g.ticketNumbers());
            for (const int n : shown) {
                QVERIFY(n >= 1 && n <= g.highestNumber);
            }
        }
        const QStringList lines = list->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), g.highestNumber);
        QSet<QString> listed;
        for (int r = 0; r < lines.size(); ++r) {
            const QString prefix = QStringLiteral("第%1消去数字　").arg(r + 1);
            QVERIFY2(lines[r].startsWith(prefix), qPrintable(lines[r]));
            listed << lines[r].mid(prefix.size()).trimmed();
        }
        QCOMPARE(listed.size(), g.highestNumber);
        QCOMPARE(window.proposals().size(), std::size_t{3});
    }

    void entrySlotsAndHeadings_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("loto6") << QStringLiteral("loto6")
                               << QStringList{"第１本数字",  "第２本数字", "第３本数字",
                                              "第４本数字",  "第５本数字", "第６本数字",
                                              "ボーナス数字"};
        QTest::newRow("loto7") << QStringLiteral("loto7")
                               << QStringList{"第１本数字", "第２本数字",     "第３本数字",
                                              "第４本数字", "第５本数字",     "第６本数字",
                                              "第７本数字", "ボーナス数字１", "ボーナス数字２"};
        QTest::newRow("miniloto") << QStringLiteral("miniloto")
                                  << QStringList{"第１本数字", "第２本数字", "第３本数字",
                                                 "第４本数字", "第５本数字", "ボーナス数字"};
    }

    void entrySlotsAndHeadings()
    {
        QFETCH(QString, game);
        QFETCH(QStringList, headings);
        Windows w(*gameOf(game), {});
        EntryWindow entry(*w.session, w.prompter);
        showWindow(&entry);
        QCOMPARE(countOf(&entry, entryform::kSlots), headings.size());
        QCOMPARE(countOf(&entry, entryform::kSlotHeadings), headings.size());
        QStringList shown;
        QList<QRect> boxes;
        for (qsizetype i = 0; i < headings.size(); ++i) {
            auto *heading =
                findControl<QLabel>(&entry, QString::fromLatin1(entryform::kSlotHeadings[i]));
            auto *slot = findControl<QLabel>(&entry, QString::fromLatin1(entryform::kSlots[i]));
            shown << heading->text();
            QVERIFY2(captionOverflow(heading).isEmpty(), qPrintable(captionOverflow(heading)));
            QCOMPARE(heading->buddy(), slot);
            for (const QRect &other : boxes) {
                QVERIFY(!other.intersects(slot->geometry()));
            }
            boxes << slot->geometry();
        }
        QCOMPARE(shown, headings);
        QCOMPARE(controlsOutsideTheirParent(&entry), QStringList());
        // The bonus boxes stand to the right of every main box.
        const int mains = gameOf(game)->mainNumbers;
        for (qsizetype i = mains; i < boxes.size(); ++i) {
            for (int m = 0; m < mains; ++m) {
                QVERIFY(boxes[i].left() > boxes[m].right());
            }
        }
        const auto *listing =
            findControl<QListView>(&entry, QString::fromLatin1(entryform::kListing));
        for (const QRect &box : boxes) {
            QVERIFY(box.bottom() < listing->geometry().top());
        }
    }

    // Loto 6's form as it was laid out, in twips.
    void entryFormOfLoto6AsLaidOut()
    {
        Windows w(loto6::loto6Game(), {});
        EntryWindow entry(*w.session, w.prompter);
        const auto px = [](int l, int t, int wd, int h) {
            return QRect(l / 15, t / 15, wd / 15, h / 15);
        };
        const QList<QRect> boxes{px(3360, 480, 615, 495),  px(4440, 480, 615, 495),
                                 px(5520, 480, 615, 495),  px(3360, 1440, 615, 495),
                                 px(4440, 1440, 615, 495), px(5520, 1440, 615, 495),
                                 px(6720, 960, 615, 495)};
        const QList<QRect> headings{px(3240, 240, 855, 255),  px(4320, 240, 855, 255),
                                    px(5400, 240, 855, 255),  px(3240, 1200, 855, 255),
                                    px(4320, 1200, 855, 255), px(5400, 1200, 855, 255),
                                    px(6480, 600, 1095, 255)};
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QCOMPARE(findControl(&entry, QString::fromLatin1(entryform::kSlots[i]))->geometry(),
                     boxes[i]);
            QCOMPARE(
                findControl(&entry, QString::fromLatin1(entryform::kSlotHeadings[i]))->geometry(),
                headings[i]);
        }
        QCOMPARE(findControl(&entry, QString::fromLatin1(entryform::kListing))->geometry(),
                 px(3120, 2280, 4575, 3015));
        QCOMPARE(entry.size(), QSize(7875 / 15, 5595 / 15));
    }

    void entryPromptsInTurn_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QList<int>>("typed");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("loto6") << QStringLiteral("loto6") << QList<int>{5, 32, 11, 40, 7, 23, 18}
                               << QStringList{"第1本数字", "第2本数字", "第3本数字",   "第4本数字",
                                              "第5本数字", "第6本数字", "ボーナス数字"}
                               << QByteArray("05,32,11,40,07,23,18,");
        QTest::newRow("loto7") << QStringLiteral("loto7")
                               << QList<int>{17, 7, 34, 10, 28, 12, 23, 15, 3}
                               << QStringList{"第1本数字", "第2本数字",     "第3本数字",
                                              "第4本数字", "第5本数字",     "第6本数字",
                                              "第7本数字", "ボーナス数字1", "ボーナス数字2"}
                               << QByteArray("17,07,34,10,28,12,23,15,03,");
        QTest::newRow("miniloto") << QStringLiteral("miniloto") << QList<int>{26, 1, 20, 3, 25, 17}
                                  << QStringList{"第1本数字", "第2本数字", "第3本数字",
                                                 "第4本数字", "第5本数字", "ボーナス数字"}
                                  << QByteArray("26,01,20,03,25,17,");
    }

    // Each number typed moves the prompt on; the last brings データー入力,
    // which appends the record in the order typed.
    void entryPromptsInTurn()
    {
        QFETCH(QString, game);
        QFETCH(QList<int>, typed);
        QFETCH(QStringList, prompts);
        QFETCH(QByteArray, record);
        const QByteArray before = historyOf(*gameOf(game), 3);
        Windows w(*gameOf(game), before);
        EntryWindow entry(*w.session, w.prompter);
        showWindow(&entry);
        QStringList seen;
        for (const int number : typed) {
            seen << promptOf(&entry);
            typeNumber(&entry, number);
        }
        QCOMPARE(seen, prompts);
        QCOMPARE(promptOf(&entry), QStringLiteral("データー入力ボタンを押して下さい"));
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QCOMPARE(findControl<QLabel>(&entry, QString::fromLatin1(entryform::kSlots[i]))->text(),
                     QString::number(typed[i]).rightJustified(2, '0'));
        }
        auto *save = findControl<QPushButton>(&entry, QString::fromLatin1(entryform::kSaveButton));
        QVERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(readFile(w.historyFile()), before + record + "\r\n");
        const QAbstractItemModel *rows =
            findControl<QListView>(&entry, QString::fromLatin1(entryform::kListing))->model();
        QCOMPARE(rows->index(0, 0).data().toString(),
                 QStringLiteral("第4回　") + QString::fromLatin1(record));
        QCOMPARE(promptOf(&entry), QStringLiteral("第1本数字"));
        QVERIFY(w.prompter.asked.isEmpty());
    }

    void entryRefusesPastTheRangeAndRepeats_data() { addGameRows(); }

    void entryRefusesPastTheRangeAndRepeats()
    {
        QFETCH(QString, game);
        const loto6::Game &g = *gameOf(game);
        Windows w(g, {});
        EntryWindow entry(*w.session, w.prompter);
        showWindow(&entry);
        typeNumber(&entry, g.highestNumber + 1); // too large, then nothing entered
        QCOMPARE(w.prompter.texts(), (QStringList{QStringLiteral("入力が間違っていませんか？"),
                                                  QStringLiteral("数字が入力されていません")}));
        w.prompter.asked.clear();
        typeNumber(&entry, g.highestNumber);
        QVERIFY(w.prompter.asked.isEmpty());
        QCOMPARE(promptOf(&entry), QStringLiteral("第2本数字"));
        typeNumber(&entry, g.highestNumber);
        QCOMPARE(w.prompter.texts(),
                 QStringList{QStringLiteral("この数字はすでに選択されています")});
        QCOMPARE(promptOf(&entry), QStringLiteral("第2本数字"));
    }

    void entryListsWholeRecords_data() { addGameRows(); }

    void entryListsWholeRecords()
    {
        QFETCH(QString, game);
        const loto6::Game &g = *gameOf(game);
        Windows w(g, historyOf(g, 1200));
        EntryWindow entry(*w.session, w.prompter);
        showWindow(&entry);
        auto *listing = findControl<QListView>(&entry, QString::fromLatin1(entryform::kListing));
        const QModelIndex newest = listing->model()->index(0, 0);
        QCOMPARE(newest.data().toString(),
                 QStringLiteral("第1200回　") + QString::fromLatin1(recordFor(g, 1200)));
        QStyleOptionViewItem option;
        option.initFrom(listing);
        option.widget = listing;
        option.font = listing->font();
        option.fontMetrics = listing->fontMetrics();
        const QRect visible = listing->visualRect(newest).intersected(listing->viewport()->rect());
        QVERIFY(listing->itemDelegate()->sizeHint(option, newest).width() <= visible.width());
        QCOMPARE(listing->horizontalScrollBar()->maximum(), 0);
        QVERIFY(listing->font().pointSizeF() >= 9);
    }
};

QTEST_MAIN(GameFormsTest)
#include "gameforms_test.moc"
