// loto6 --game G with --backtest, --stats, --check and --tickets, run as a
// user runs it on each game's real results imported by the program itself:
// the game's columns, tiers, ranges and price.
#include "support/pearsoncount.h"
#include "support/runprogram.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// C(n, k) by Pascal's triangle.
long long choose(int n, int k)
{
    QList<long long> row{1};
    for (int i = 1; i <= n; ++i) {
        QList<long long> next(i + 1, 1);
        for (int j = 1; j < i; ++j) {
            next[j] = row[j - 1] + row[j];
        }
        row = next;
    }
    return k < 0 || k > n ? 0 : row[k];
}

} // namespace

class CommandLineGameAnalysesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString data = QStringLiteral(LOTO6_DATA_DIR "/");
        for (const auto &[game, file] : {std::pair{"loto6", "loto6-real-2097.csv"},
                                         std::pair{"loto7", "loto7-results-700.csv"},
                                         std::pair{"miniloto", "miniloto-results-1400.csv"}}) {
            const ProgramRun imported =
                run(QString::fromLatin1(game),
                    {QStringLiteral("--import"), data + QString::fromLatin1(file)});
            QCOMPARE(imported.exitCode, 0);
        }
    }

    void backtest_data() { games(); }
    // 的中0 to 的中k and the game's tiers; the 期待値 line over draws − 1
    // targets with the mean k·k/N.
    void backtest()
    {
        QFETCH(QString, game);
        QFETCH(int, draws);
        QFETCH(int, highest);
        QFETCH(int, numbers);
        QFETCH(int, tiers);
        const ProgramRun backtest = run(game, {QStringLiteral("--backtest")});
        QCOMPARE(backtest.exitCode, 0);
        const QStringList lines = backtest.out.split('\n', Qt::SkipEmptyParts);
        const QStringList header = lines.front().split('\t');
        QCOMPARE(header.size(), 6 + numbers + 1 + tiers + 3);
        QCOMPARE(header[6 + numbers], QStringLiteral("的中%1").arg(numbers));
        QCOMPARE(header[6 + numbers + tiers], QStringLiteral("%1等").arg(tiers));
        QCOMPARE(header[6 + numbers + tiers + 1], QStringLiteral("期待当せん金"));
        const QString chance =
            QStringLiteral("期待値\t%1\t%2\t0.00\t\t\t")
                .arg(draws - 1)
                .arg(static_cast<double>(numbers * numbers) / highest, 0, 'f', 4);
        QVERIFY2(lines[lines.size() - 2].startsWith(chance), qPrintable(lines[lines.size() - 2]));
        QCOMPARE(lines.back(), QStringLiteral("方式\t厳密"));

        const ProgramRun sampled = run(
            game, {QStringLiteral("--backtest"), QStringLiteral("--seed"), QStringLiteral("3")});
        QCOMPARE(sampled.exitCode, 0);
        const QStringList sampledLines = sampled.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(sampledLines.front(), lines.front());
        QCOMPARE(sampledLines.back(), QStringLiteral("シード\t3"));
    }

    void stats_data() { games(); }
    // N numbers, then X² × (N − 1)/(N − k) from the records on N − 1
    // degrees of freedom.
    void stats()
    {
        QFETCH(QString, game);
        QFETCH(int, draws);
        QFETCH(int, highest);
        QFETCH(int, numbers);
        const ProgramRun stats = run(game, {QStringLiteral("--stats")});
        QCOMPARE(stats.exitCode, 0);
        const QStringList lines = stats.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), highest + 2);
        QVERIFY(lines[highest].startsWith(QString::number(highest) + '\t'));

        const QList<QList<int>> rows = mainNumbers(game, numbers);
        QCOMPARE(rows.size(), draws);
        const QString line = QStringLiteral("カイ二乗\t%1\t自由度 %2\tp\t")
                                 .arg(scaledPearson(rows, highest, numbers), 0, 'f', 2)
                                 .arg(highest - 1);
        QVERIFY2(lines.back().startsWith(line), qPrintable(lines.back()));
    }

    void check_data() { games(); }
    // The newest draw's main numbers win 1等 in it; against every draw they
    // win it once, in the game's tier columns, at the game's price a draw.
    void check()
    {
        QFETCH(QString, game);
        QFETCH(int, draws);
        QFETCH(int, numbers);
        QFETCH(int, tiers);
        QFETCH(int, price);
        QStringList newest;
        const QList<QList<int>> rows = mainNumbers(game, numbers);
        for (const int n : rows.back()) {
            newest << QString::number(n);
        }
        const ProgramRun one = run(game, {QStringLiteral("--check"), newest.join(' ')});
        QCOMPARE(one.exitCode, 0);
        QVERIFY2(
            one.out.contains(QStringLiteral("\t第%1回\t一致 %2\t1等\t").arg(draws).arg(numbers)),
            qPrintable(one.out));

        const ProgramRun all =
            run(game, {QStringLiteral("--check"), newest.join(' '), QStringLiteral("--all-draws")});
        QCOMPARE(all.exitCode, 0);
        const QStringList fields = all.out.trimmed().split('\t');
        QVERIFY2(fields.size() > tiers + 2, qPrintable(all.out));
        QVERIFY(fields[1].startsWith(QStringLiteral("1等 ")));
        QCOMPARE(fields[1], QStringLiteral("1等 1")); // no draw has come twice
        QVERIFY(fields[tiers].startsWith(QStringLiteral("%1等 ").arg(tiers)));
        QVERIFY(fields[tiers + 1].startsWith(QStringLiteral("当せん金 ")));
        QCOMPARE(fields[tiers + 2],
                 QStringLiteral("購入額 %1円").arg(static_cast<qlonglong>(price) * draws));
    }

    void tickets_data() { games(); }
    // Every number high and N kept: C(N − ⌈N/2⌉, k − 1) remain of C(N, k);
    // N + 1 is no number of the game.
    void tickets()
    {
        QFETCH(QString, game);
        QFETCH(int, highest);
        QFETCH(int, numbers);
        QFETCH(int, price);
        QFETCH(int, firstHigh);
        const QString k = QString::number(numbers);
        const ProgramRun tickets =
            run(game, {QStringLiteral("--tickets"), QStringLiteral("2"), QStringLiteral("--seed"),
                       QStringLiteral("5"), QStringLiteral("--keep"), QString::number(highest),
                       QStringLiteral("--high"), k + '-' + k});
        QCOMPARE(tickets.exitCode, 0);
        const QStringList lines = tickets.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        for (int i = 0; i < 2; ++i) {
            const QStringList fields = lines[i].split(',');
            QCOMPARE(fields.size(), numbers);
            QVERIFY(fields.front().toInt() >= firstHigh);
            QCOMPARE(fields.back().toInt(), highest);
        }
        QCOMPARE(lines[2], QStringLiteral("口数 2\t購入額 %1円\t残る組み合わせ %2 / %3")
                               .arg(2 * price)
                               .arg(choose(highest - firstHigh, numbers - 1))
                               .arg(choose(highest, numbers)));

        const ProgramRun outside =
            run(game, {QStringLiteral("--tickets"), QStringLiteral("1"),
                       QStringLiteral("--exclude"), QString::number(highest + 1)});
        QCOMPARE(outside.exitCode, 1);
        QCOMPARE(outside.err.trimmed(),
                 QStringLiteral("%1 は1から%2の間にありません").arg(highest + 1).arg(highest));
    }

private:
    QTemporaryDir m_dir;

    QString history(const QString &game) const { return m_dir.filePath(game + ".dat"); }

    ProgramRun run(const QString &game, const QStringList &arguments) const
    {
        return runProgram(QStringList{QStringLiteral("--game"), game, QStringLiteral("--history"),
                                      history(game)} +
                          arguments);
    }

    // The records' first k fields, read here on their own.
    QList<QList<int>> mainNumbers(const QString &game, int numbers) const
    {
        QFile file(history(game));
        QList<QList<int>> rows;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                const QList<QByteArray> fields = line.trimmed().split(',');
                if (fields.size() > numbers) {
                    QList<int> row;
                    for (int i = 0; i < numbers; ++i) {
                        row << fields[i].toInt();
                    }
                    rows << row;
                }
            }
        }
        return rows;
    }

    static void games()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("tiers");
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("firstHigh");
        QTest::newRow("Loto 6") << "loto6" << 2097 << 43 << 6 << 5 << 200 << 22;
        QTest::newRow("Loto 7") << "loto7" << 700 << 37 << 7 << 6 << 300 << 19;
        QTest::newRow("Mini Loto") << "miniloto" << 1400 << 31 << 5 << 4 << 200 << 16;
    }
};

QTEST_GUILESS_MAIN(CommandLineGameAnalysesTest)
#include "commandline_gameanalyses_test.moc"
