// Which history file the program uses for each game, as the built program
// itself tells it (`loto6 --version`, second line, and the details file
// beside it on the third): a copy of it runs from a folder of its own, with
// the user's data folder (XDG_DATA_HOME) in a temporary folder and no display.
#include "support/runprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void createFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("05,32,11,40,07,23,18,\r\n") < 0) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// "data/loto6/loto.dat" has "data/loto6/loto-details.csv".
QString detailsBeside(const QString &history)
{
    const QFileInfo info(history);
    return info.path() + '/' + info.completeBaseName() + QStringLiteral("-details.csv");
}

} // namespace

class HistoryLocationTest : public QObject
{
    Q_OBJECT

private slots:
    void versionNamesTheHistoryInUse_data();
    void versionNamesTheHistoryInUse();
    void withoutAHomeFolder_data();
    void withoutAHomeFolder();
};

// Each game has its history of its own, found in the same places.
void HistoryLocationTest::versionNamesTheHistoryInUse_data()
{
    QTest::addColumn<QString>("game");    // --game, none when empty
    QTest::addColumn<QString>("history"); // the game's history file name
    QTest::addColumn<QString>("beside");  // a file put beside the executable, none when empty
    QTest::addColumn<bool>("inDataFolder");
    QTest::addColumn<bool>("chosenWithOption");
    QTest::addColumn<QString>("expected");

    const QStringList games{QString(), QStringLiteral("loto6"), QStringLiteral("loto7"),
                            QStringLiteral("miniloto")};
    const QStringList histories{QStringLiteral("loto.dat"), QStringLiteral("loto.dat"),
                                QStringLiteral("loto7.dat"), QStringLiteral("miniloto.dat")};
    for (qsizetype i = 0; i < games.size(); ++i) {
        const QString &game = games[i];
        const QString &history = histories[i];
        const QByteArray name = game.isEmpty() ? QByteArray("no --game") : game.toUtf8();
        QTest::addRow("%s: its history beside the executable comes before the data folder",
                      name.constData())
            << game << history << history << true << false << QStringLiteral("bin/") + history;
        QTest::addRow("%s: otherwise the history in the data folder", name.constData())
            << game << history << QString() << true << false
            << QStringLiteral("data/loto6/") + history;
        QTest::addRow("%s: the data folder before it exists", name.constData())
            << game << history << QString() << false << false
            << QStringLiteral("data/loto6/") + history;
        QTest::addRow("%s: --history comes before both", name.constData())
            << game << history << history << true << true << QStringLiteral("other/chosen.dat");
        // Another game's history beside the executable is no portable copy of this one's.
        const QString &other = histories[(i + 2) % histories.size()];
        QTest::addRow("%s: %s beside the executable is another game's", name.constData(),
                      qPrintable(other))
            << game << history << other << false << false
            << QStringLiteral("data/loto6/") + history;
    }
}

void HistoryLocationTest::versionNamesTheHistoryInUse()
{
    QFETCH(QString, game);
    QFETCH(QString, history);
    QFETCH(QString, beside);
    QFETCH(bool, inDataFolder);
    QFETCH(bool, chosenWithOption);
    QFETCH(QString, expected);

    const QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // A space and Japanese in the folder's name, as a user's folders may have.
    const QString root = QDir(temporary.path()).canonicalPath() + QStringLiteral("/履歴 テスト");
    const QString executable = root + QStringLiteral("/bin/loto6");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/bin")));
    QVERIFY(QFile::copy(QStringLiteral(LOTO6_EXECUTABLE), executable));
    if (!beside.isEmpty()) {
        createFile(root + QStringLiteral("/bin/") + beside);
    }
    if (inDataFolder) {
        createFile(root + QStringLiteral("/data/loto6/") + history);
    }
    QStringList arguments{QStringLiteral("--version")};
    if (!game.isEmpty()) {
        arguments << QStringLiteral("--game") << game;
    }
    if (chosenWithOption) {
        arguments << QStringLiteral("--history") << root + QStringLiteral("/other/chosen.dat");
    }

    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    const ProgramRun run = runProgram(arguments, executable, environment);
    QCOMPARE(run.exitCode, 0);

    const QStringList lines = run.out.split('\n');
    QVERIFY2(lines.size() >= 3, qPrintable(lines.join('\n')));
    QVERIFY(lines.at(0).startsWith(QStringLiteral("loto6 ")));
    QCOMPARE(lines.at(1), root + '/' + expected);
    QCOMPARE(lines.at(2), root + '/' + detailsBeside(expected));
    // Telling where the history is creates no folder.
    QCOMPARE(QFileInfo::exists(root + QStringLiteral("/data/loto6")), inDataFolder);
}

void HistoryLocationTest::withoutAHomeFolder_data()
{
    QTest::addColumn<bool>("homeEmpty");   // set but empty, else unset
    QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME, unset when empty
    QTest::newRow("HOME unset") << false << QString();
    QTest::newRow("HOME empty") << true << QString();
    QTest::newRow("HOME unset, a relative XDG_DATA_HOME") << false << QStringLiteral("data");
}

// No data folder can be worked out: the history beside the program, never a
// path made from an empty home folder ("//.local/share/loto6/loto.dat").
void HistoryLocationTest::withoutAHomeFolder()
{
    QFETCH(bool, homeEmpty);
    QFETCH(QString, dataHome);
    const QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString root = QDir(temporary.path()).canonicalPath();
    const QString executable = root + QStringLiteral("/bin/loto6");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/bin")));
    QVERIFY(QFile::copy(QStringLiteral(LOTO6_EXECUTABLE), executable));

    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.remove(QStringLiteral("HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    if (homeEmpty) {
        environment.insert(QStringLiteral("HOME"), QString());
    }
    if (!dataHome.isEmpty()) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    }
    const ProgramRun run = runProgram({QStringLiteral("--version")}, executable, environment);
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n');
    QVERIFY2(lines.size() >= 3, qPrintable(run.out));
    QCOMPARE(lines.at(1), root + QStringLiteral("/bin/loto.dat"));
    QVERIFY(!run.out.contains(QStringLiteral("//")));
}

QTEST_GUILESS_MAIN(HistoryLocationTest)
#include "historylocation_test.moc"
