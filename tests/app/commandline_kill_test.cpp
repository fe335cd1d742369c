// The built program killed at random moments of `loto6 --import`, many times:
// the history holds its 1,197 stored draws or all 2,097, never part of them.
#include "support/runprogram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An unreadable or absent history gives a text that equals neither valid state, so the kill loop
// counts it as torn.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Ends the whole test program on failure, so a history that could not be reset is not blamed on
// the import.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

} // namespace

class CommandLineKillTest : public QObject
{
    Q_OBJECT

private slots:
    void killedImportLeavesTheOldOrTheNewHistory()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString history = dir.filePath(QStringLiteral("loto.dat"));
        const QString csv = QStringLiteral(LOTO6_DATA_DIR "/loto6-real-2097.csv");
        const QByteArray before = readAll(QStringLiteral(LOTO6_DATA_DIR "/loto6-real-1197.dat"));
        const QStringList arguments{"--import", csv, "--history", history};

        writeAll(history, before);
        QElapsedTimer clock;
        clock.start();
        // One undisturbed run supplies both the complete history to compare with and the time span
        // for the kills.
        const ProgramRun whole = runProgram(arguments);
        const qint64 took = clock.elapsed();
        QCOMPARE(whole.exitCode, 0);
        const QByteArray after = readAll(history);
        QVERIFY(after.size() > before.size());

        int runs = 0;
        int old = 0;
        int complete = 0;
        int torn = 0;
        // Four seconds of kills, longer on a busy machine until ten were made.
        const QDeadlineTimer usual(4000);
        const QDeadlineTimer longest(90000);
        // Stops at 200 runs, or after four seconds once ten are made, and in any case starts no
        // run after ninety.
        while (runs < 200 && !longest.hasExpired() && (!usual.hasExpired() || runs < 10)) {
            // Needed each time, since an import that got through leaves nothing for the next one
            // to do.
            writeAll(history, before);
            QProcess program;
            program.setProcessEnvironment(environmentWithoutDisplay());
            program.start(QStringLiteral(LOTO6_EXECUTABLE), arguments);
            QVERIFY2(program.waitForStarted(5000), "loto6 --import did not start");
            // In microseconds: if the whole run took 30 ms, the wait is 0 to 30999. The extra 1000
            // keeps the bound above zero when the clock read 0 ms.
            QThread::usleep(QRandomGenerator::global()->bounded(took * 1000 + 1000));
            // On Unix this is SIGKILL, which leaves the program no chance to tidy up. A run that
            // has already ended counts as complete.
            program.kill();
            QVERIFY2(program.waitForFinished(5000), "the killed loto6 --import did not end");
            ++runs;
            const QByteArray now = readAll(history);
            old += now == before ? 1 : 0;
            complete += now == after ? 1 : 0;
            torn += now != before && now != after ? 1 : 0;
        }
        qInfo("loto6 --import killed %d times: %d old, %d complete, %d torn", runs, old, complete,
              torn);
        // Without enough kills, a count of no torn files would prove little.
        QVERIFY(runs >= 10);
        QCOMPARE(torn, 0);
    }
};

QTEST_GUILESS_MAIN(CommandLineKillTest)
#include "commandline_kill_test.moc"
