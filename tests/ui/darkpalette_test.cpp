// The windows under a dark desktop palette: wherever the program fixes a
// colour (the light grey of 消去順 and of the O K key, the tinted rows of
// 出現傾向, the red matches and refusals of 当せん確認) it fixes the colour
// that goes with it, so the text stays readable. Each place is grabbed as
// drawn and its text measured against its background.
#include "history/games.h"
#include "support/controls.h"
#include "support/files.h"
#include "support/scriptedprompter.h"
#include "support/windowchecks.h"
#include "ui/backtestwindow.h"
#include "ui/checkwindow.h"
#include "ui/controlnames.h"
#include "ui/drawcheckmodel.h"
#include "ui/entrywindow.h"
#include "ui/historysession.h"
#include "ui/mainwindow.h"
#include "ui/numberstatsmodel.h"
#include "ui/statswindow.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>

namespace {

double channel(double value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb rgb)
{
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The contrast ratio (1 to 21) of what is drawn in area: its commonest colour
// is taken for the background, the farthest pixel from it for the text.
double drawnContrast(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (const auto &[rgb, count] : counts) {
        if (count > most) {
            background = rgb;
            most = count;
        }
    }
    // The text is the farthest of the pixels on either side of the
    // background (lighter or darker), where a side holds more than a text
    // cursor's few pixels.
    const double back = luminance(background);
    const int few = area.width() * area.height() / 50;
    int lighter = 0;
    int darker = 0;
    double lightest = back;
    double darkest = back;
    for (const auto &[rgb, count] : counts) {
        const double l = luminance(rgb);
        if (l > back) {
            lighter += count;
            lightest = std::max(lightest, l);
        } else if (l < back) {
            darker += count;
            darkest = std::min(darkest, l);
        }
    }
    lightest = lighter > few ? lightest : back;
    darkest = darker > few ? darkest : back;
    const double text = lightest - back > back - darkest ? lightest : darkest;
    return (std::max(back, text) + 0.05) / (std::min(back, text) + 0.05);
}

// The contrast of a child as drawn in its window's picture.
double drawnContrast(QWidget *window, const QWidget *child, const QRect &area)
{
    const QImage picture = window->grab().toImage();
    const double ratio = picture.devicePixelRatio();
    const QRect inWindow(child->mapTo(window, area.topLeft()) * ratio, area.size() * ratio);
    return drawnContrast(picture, inWindow);
}

// Readable: large text needs 3, the WCAG level for it.
constexpr double kReadable = 3.0;

void save(QWidget *window, const char *name)
{
    QVERIFY(window->grab().save(QStringLiteral(LOTO6_SCREENSHOT_DIR "/") + QLatin1String(name) +
                                QStringLiteral("-dark.png")));
}

} // namespace

class DarkPaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setPalette(darkPalette());
        writeLines(dir.filePath(QStringLiteral("loto.dat")), realLines(300));
        session = std::make_unique<HistorySession>(
            dir.filePath(QStringLiteral("loto.dat")).toStdString(), loto6::loto6Game());
    }

    void mainWindowsEliminationList()
    {
        ScriptedPrompter prompter;
        MainWindow window(*session, prompter);
        showWindow(&window);
        QTest::mouseClick(findControl(&window, QString::fromLatin1(mainform::kRandomButton)),
                          Qt::LeftButton);
        QTest::mouseClick(findControl(&window, QString::fromLatin1(mainform::kEliminationButton)),
                          Qt::LeftButton);
        auto *list =
            findControl<QPlainTextEdit>(&window, QString::fromLatin1(mainform::kEliminationList));
        QTRY_VERIFY(!list->toPlainText().isEmpty() &&
                    list->toPlainText() != QStringLiteral("消去数字選択中"));
        const QWidget *text = list->viewport();
        QVERIFY(drawnContrast(&window, text, text->rect().adjusted(3, 3, -3, -3)) >= kReadable);
        save(&window, "mainwindow");
    }

    void entryWindowsOkKey()
    {
        ScriptedPrompter prompter;
        EntryWindow window(*session, prompter);
        showWindow(&window);
        auto *ok = findControl<QPushButton>(&window, QString::fromLatin1(entryform::kOkKey));
        const QRect face = ok->rect().adjusted(6, 6, -6, -6);
        QVERIFY2(drawnContrast(&window, ok, face) >= kReadable, "enabled");
        for (const char *key : {"5", "K", "3", "2", "K", "1", "1", "K", "4", "0", "K", "7", "K",
                                "2", "3", "K", "1", "8", "K"}) {
            const QString name = key[0] == 'K' ? QString::fromLatin1(entryform::kOkKey)
                                               : QStringLiteral("Command2_%1").arg(key);
            QTest::mouseClick(findControl(&window, name), Qt::LeftButton);
        }
        QVERIFY(!ok->isEnabled());
        QVERIFY2(drawnContrast(&window, ok, face) >= kReadable, "disabled");
        save(&window, "entrywindow");
    }

    void statsWindowsTintedRows()
    {
        StatsWindow window(*session);
        showWindow(&window);
        auto *table = findControl<QTableView>(&window, QStringLiteral("table"));
        const QAbstractItemModel *rows = table->model();
        int tinted = 0;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex cell = rows->index(row, NumberStatsModel::MainColumn);
            if (!cell.data(Qt::BackgroundRole).isValid()) {
                continue;
            }
            table->scrollTo(cell);
            const QRect area = table->visualRect(cell).adjusted(1, 1, -1, -1);
            QVERIFY2(drawnContrast(&window, table->viewport(), area) >= kReadable,
                     qPrintable(cell.data().toString()));
            ++tinted;
        }
        QCOMPARE(tinted, 20);
        table->scrollToTop();
        save(&window, "statswindow");
    }

    void checkWindowsMatchesAndRefusals()
    {
        CheckWindow window(*session, {});
        showWindow(&window);
        // Draw 300 of the real draws is checked by default; a line of its
        // numbers matches all six, and a line that is no ticket is refused.
        const std::string newest = realLines(300).back();
        QString numbers = QString::fromStdString(newest).left(17).replace(',', ' ');
        findControl<QPlainTextEdit>(&window, QStringLiteral("lines"))
            ->setPlainText(numbers + QStringLiteral("\n1 2 3\n"));
        auto *results = findControl<QTableView>(&window, QStringLiteral("results"));
        QTRY_COMPARE(results->model()->rowCount(), 1);
        for (int k = 0; k < 6; ++k) {
            const QModelIndex cell =
                results->model()->index(0, DrawCheckModel::FirstNumberColumn + k);
            const QRect area = results->visualRect(cell).adjusted(1, 1, -1, -1);
            QVERIFY2(drawnContrast(&window, results->viewport(), area) >= kReadable,
                     qPrintable(cell.data().toString()));
        }
        auto *refused = findControl<QLabel>(&window, QStringLiteral("refused"));
        QVERIFY(refused->isVisible());
        QVERIFY(drawnContrast(&window, refused, refused->rect()) >= kReadable);
        save(&window, "checkwindow");
    }

    void backtestWindowPicture()
    {
        BacktestWindow window(*session);
        showWindow(&window);
        QVERIFY(QTest::qWaitFor([&window] { return !window.isRunning(); }, 60000));
        save(&window, "backtestwindow");
    }

private:
    QTemporaryDir dir;
    std::unique_ptr<HistorySession> session;
};

QTEST_MAIN(DarkPaletteTest)
#include "darkpalette_test.moc"
