// loto6 --backtest run as a user runs it: the built program, no display.
#include "analysis/backtest.h"
#include "analysis/backtestreport.h"
#include "history/drawhistory.h"
#include "support/records.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int status = -1;
    QString output;
    QString errors;
};

Run runProgram(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        environment.remove(QString::fromLatin1(name));
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LOTO6_EXECUTABLE), arguments);
    if (!program.waitForFinished(60000)) {
        qFatal("loto6 did not finish");
    }
    Run run;
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.output = QString::fromUtf8(program.readAllStandardOutput());
    run.errors = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// The first 30 real draws.
std::vector<std::string> smallHistory()
{
    const auto read = loto6::readHistoryLines(LOTO6_DATA_DIR "/loto6-real-2097.dat");
    if (read.status != loto6::ReadStatus::Ok || read.lines.size() < 30) {
        qFatal("the real draws are missing from %s", LOTO6_DATA_DIR);
    }
    return {read.lines.begin(), read.lines.begin() + 30};
}

} // namespace

class CommandLineBacktestTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_lines = smallHistory();
        m_history = m_dir.filePath(QStringLiteral("loto.dat"));
        QFile file(m_history);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string text = joinLines(m_lines);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    void table_data()
    {
        QTest::addColumn<QStringList>("seedArguments");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("default seed") << QStringList{} << quint64{1};
        QTest::newRow("seed 1") << QStringList{"--seed", "1"} << quint64{1};
        QTest::newRow("seed 20260427") << QStringList{"--seed", "20260427"} << quint64{20260427};
    }

    // The table the core computes for that seed, in the layout of the issue.
    void table()
    {
        QFETCH(QStringList, seedArguments);
        QFETCH(quint64, seed);
        const Run run =
            runProgram(QStringList{"--backtest", "--history", m_history} + seedArguments);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.errors, QString());

        loto6::BacktestOptions options;
        options.seed = seed;
        QCOMPARE(run.output,
                 QString::fromStdString(loto6::reportText(*loto6::runBacktest(m_lines, options))));

        const QStringList lines = run.output.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 1 + 23 + 2 + 1); // the last line end leaves an empty piece
        QCOMPARE(lines.front(),
                 QStringLiteral("手法\t検証回数\t平均的中数\tz\t的中0\t的中1\t的中2\t"
                                "的中3\t的中4\t的中5\t的中6\t1等\t2等\t3等\t4等\t"
                                "5等\t判定"));
        QVERIFY(lines[1].startsWith(QStringLiteral("神頼み\t29\t")));
        QVERIFY(lines[4].startsWith(QStringLiteral("消去法 全て\t29\t")));
        QVERIFY(lines[23].startsWith(QStringLiteral("周期法 20\t10\t")));
        QVERIFY(lines[24].startsWith(QStringLiteral("期待値\t29\t0.8372\t")));
        QCOMPARE(lines[25], QStringLiteral("シード\t%1").arg(seed));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("missing history")
            << QStringList{"--backtest", "--history", m_dir.filePath(QStringLiteral("none.dat"))}
            << 1;
        QTest::newRow("seed not a number") << QStringList{"--backtest", "--seed", "x"} << 2;
        QTest::newRow("seed alone") << QStringList{"--seed", "3"} << 2;
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const Run run = runProgram(arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.output, QString());
        QVERIFY(!run.errors.isEmpty());
    }

private:
    QTemporaryDir m_dir;
    QString m_history;
    std::vector<std::string> m_lines;
};

QTEST_GUILESS_MAIN(CommandLineBacktestTest)
#include "commandline_backtest_test.moc"
