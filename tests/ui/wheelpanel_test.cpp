// The wheel panel with real clicks and keys: numbers chosen on the buttons,
// the wheel made off the GUI thread and shown with its count, cost,
// guarantee and chance, stopped with 中止, and dropped when the choice
// changes.
#include "analysis/wheel.h"
#include "support/controls.h"
#include "ui/wheelpanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

constexpr int kSearchDeadline = 60'000; // ms; the searches here end in well under a second

// Every m of the chosen numbers shares t with some ticket, counted plainly.
bool guaranteeHolds(const std::vector<loto6::Ticket> &tickets, const std::vector<int> &chosen,
                    int t, int m)
{
    std::vector<bool> pick(chosen.size(), false);
    std::fill(pick.begin(), pick.begin() + m, true);
    do {
        const bool met = std::any_of(tickets.begin(), tickets.end(), [&](const auto &ticket) {
            int shared = 0;
            for (std::size_t i = 0; i < chosen.size(); ++i) {
                shared +=
                    pick[i] && std::find(ticket.begin(), ticket.end(), chosen[i]) != ticket.end();
            }
            return shared >= t;
        });
        if (!met) {
            return false;
        }
    } while (std::prev_permutation(pick.begin(), pick.end()));
    return true;
}

// The panel under test and the clicks and keys a user gives it.
struct Panel
{
    Panel()
    {
        panel =
            std::make_unique<WheelPanel>(data.filePath(QStringLiteral("wheels.txt")).toStdString());
        panel->resize(900, 700);
        showWindow(panel.get());
    }

    template<typename W = QWidget> W *control(const QString &name) const
    {
        return findControl<W>(panel.get(), name);
    }

    void choose(const std::vector<int> &numbers) const
    {
        for (const int number : numbers) {
            QTest::mouseClick(
                control<QToolButton>(
                    QStringLiteral("wheelNumber%1").arg(number, 2, 10, QLatin1Char('0'))),
                Qt::LeftButton);
        }
    }

    // Types the value into the spin box, as a user would.
    void setSpin(const QString &name, int value) const
    {
        auto *spin = control<QSpinBox>(name);
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::number(value));
        QTest::keyClick(spin, Qt::Key_Tab);
        if (spin->value() != value) {
            qFatal("%s did not take %d", qPrintable(name), value);
        }
    }

    bool waitForSearchEnd() const
    {
        return QTest::qWaitFor([this] { return !panel->isSearching(); }, kSearchDeadline);
    }

    QTemporaryDir data;
    std::unique_ptr<WheelPanel> panel;
};

} // namespace

class WheelPanelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Panel> m_ui;

private slots:
    void init() { m_ui = std::make_unique<Panel>(); }
    void cleanup() { m_ui.reset(); }

    void makesAVerifiedWheel()
    {
        const std::vector<int> chosen{3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 41, 43};
        m_ui->choose(chosen);
        QCOMPARE(m_ui->panel->chosenNumbers(), chosen);
        m_ui->setSpin(QStringLiteral("wheelMatch"), 3);
        m_ui->setSpin(QStringLiteral("wheelIf"), 3);
        QSignalSpy changed(m_ui->panel.get(), &WheelPanel::wheelChanged);
        QTest::mouseClick(m_ui->control<QPushButton>(QStringLiteral("wheelMake")), Qt::LeftButton);
        QVERIFY(m_ui->panel->isSearching() || !m_ui->panel->tickets().empty());
        QVERIFY2(m_ui->waitForSearchEnd(), "the search of 12 numbers, 3 if 3, did not end");
        QCOMPARE(changed.count(), 1);

        QCOMPARE(m_ui->panel->tickets().size(), std::size_t{15}); // the best known size
        QVERIFY(guaranteeHolds(m_ui->panel->tickets(), chosen, 3, 3));
        QCOMPARE(m_ui->control<QTableView>(QStringLiteral("wheelTickets"))->model()->rowCount(),
                 15);
        QCOMPARE(m_ui->control<QLabel>(QStringLiteral("wheelCount"))->text(),
                 QStringLiteral("口数 15　購入額 3,000円"));
        QVERIFY(m_ui->control<QLabel>(QStringLiteral("wheelGuarantee"))
                    ->text()
                    .contains(QStringLiteral(
                        "選んだ12個のうち3個が本数字に出れば、どれか1口で3個以上一致")));
        // C(12,3)C(31,3) + C(12,4)C(31,2) + C(12,5)C(31,1) + C(12,6) = 1,244,551 of
        // C(43,6) = 6,096,454: 177,793 / 870,922 in lowest terms.
        QVERIFY2(m_ui->control<QLabel>(QStringLiteral("wheelChance"))
                     ->text()
                     .contains(QStringLiteral("177,793 / 870,922（20.4143%）")),
                 qPrintable(m_ui->control<QLabel>(QStringLiteral("wheelChance"))->text()));

        QVERIFY(m_ui->panel->grab().save(QStringLiteral(LOTO6_SCREENSHOT_DIR "/wheelpanel.png")));

        // Another number: the wheel no longer fits and goes.
        m_ui->choose({1});
        QCOMPARE(changed.count(), 2);
        QVERIFY(m_ui->panel->tickets().empty());
        QCOMPARE(m_ui->control<QTableView>(QStringLiteral("wheelTickets"))->model()->rowCount(), 0);
    }

    void mIsNeverBelowT()
    {
        m_ui->setSpin(QStringLiteral("wheelMatch"), 5);
        QCOMPARE(m_ui->control<QSpinBox>(QStringLiteral("wheelIf"))->value(), 5);
        m_ui->choose({1, 2, 3, 4, 5, 6}); // six: too few
        QVERIFY(!m_ui->control<QPushButton>(QStringLiteral("wheelMake"))->isEnabled());
        m_ui->choose({7});
        QVERIFY(m_ui->control<QPushButton>(QStringLiteral("wheelMake"))->isEnabled());
    }

    void fullWheelOnRequest()
    {
        m_ui->choose({1, 2, 3, 4, 5, 6, 7, 8});
        QTest::mouseClick(m_ui->control<QCheckBox>(QStringLiteral("wheelFull")), Qt::LeftButton);
        QTest::mouseClick(m_ui->control<QPushButton>(QStringLiteral("wheelMake")), Qt::LeftButton);
        QVERIFY(m_ui->waitForSearchEnd());
        QCOMPARE(m_ui->panel->tickets().size(), std::size_t{28});
        QCOMPARE(m_ui->control<QLabel>(QStringLiteral("wheelCount"))->text(),
                 QStringLiteral("口数 28　購入額 5,600円"));
    }

    // 中止 during a long search: the best wheel so far, its guarantee checked.
    void cancelKeepsTheBestSoFar()
    {
        std::vector<int> chosen(20);
        std::iota(chosen.begin(), chosen.end(), 10);
        m_ui->choose(chosen);
        m_ui->setSpin(QStringLiteral("wheelMatch"), 4);
        m_ui->setSpin(QStringLiteral("wheelSeconds"), 600);
        QTest::mouseClick(m_ui->control<QPushButton>(QStringLiteral("wheelMake")), Qt::LeftButton);
        QVERIFY(m_ui->panel->isSearching());
        QVERIFY(!m_ui->control<QPushButton>(QStringLiteral("wheelMake"))->isEnabled());
        auto *status = m_ui->control<QLabel>(QStringLiteral("wheelStatus"));
        QVERIFY2(
            QTest::qWaitFor([&] { return status->text().contains(QStringLiteral("いまの最小")); },
                            kSearchDeadline),
            "no progress shown");
        QTest::mouseClick(m_ui->control<QPushButton>(QStringLiteral("wheelCancel")),
                          Qt::LeftButton);
        QVERIFY2(m_ui->waitForSearchEnd(), "the search did not stop after 中止");
        QVERIFY(status->text().contains(QStringLiteral("中止しました")));
        QVERIFY(!m_ui->panel->tickets().empty());
        QVERIFY(guaranteeHolds(m_ui->panel->tickets(), chosen, 4, 4));
        QVERIFY(m_ui->control<QPushButton>(QStringLiteral("wheelMake"))->isEnabled());
    }

    // Closing the panel mid-search stops the search and waits for it.
    void closingStopsTheSearch()
    {
        std::vector<int> chosen(18);
        std::iota(chosen.begin(), chosen.end(), 1);
        m_ui->choose(chosen);
        m_ui->setSpin(QStringLiteral("wheelSeconds"), 600);
        QTest::mouseClick(m_ui->control<QPushButton>(QStringLiteral("wheelMake")), Qt::LeftButton);
        QVERIFY(m_ui->panel->isSearching());
        m_ui->panel.reset();
    }
};

QTEST_MAIN(WheelPanelTest)
#include "wheelpanel_test.moc"
