// loto6 --import, run as the built program with no display at all.
#include "support/files.h"
#include "support/runprogram.h"

#include <QTemporaryDir>
#include <QTest>

class CommandLineImportTest : public QObject
{
    Q_OBJECT

private slots:
    void import_data()
    {
        // "stored" is the history before (null: no file); "{file}" and "{history}"
        // in the arguments and the texts stand for the two paths.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QByteArray>("after");

        const QByteArray csv = realData("loto6-real-2097.csv");
        const QByteArray all = realData("loto6-real-2097.dat");
        const QByteArray first1197 = realData("loto6-real-1197.dat");
        const QStringList import{"--history", "{history}", "--import", "{file}"};
        const QString refused = QStringLiteral("抽選結果を取り込めませんでした。\n{file}\n");

        QTest::newRow("real draws into no history")
            << QByteArray() << csv << import << 0
            << QStringLiteral("第1回から第2097回まで、2097回分の抽選結果を取り込みました。\n")
            << QString() << all;
        QTest::newRow("real draws onto 1197")
            << first1197 << csv << import << 0
            << QStringLiteral("第1198回から第2097回まで、900回分の抽選結果を取り込みました。\n"
                              "保存済みの1197回分に、当せん金などの詳細を加えました。\n")
            << QString() << all;
        QTest::newRow("nothing new")
            << all << csv << import << 0
            << QStringLiteral("新しい抽選結果はありません（保存済み: 第2097回まで）。\n"
                              "保存済みの2097回分に、当せん金などの詳細を加えました。\n")
            << QString() << all;
        QTest::newRow("refused: a number twice")
            << first1197 << QByteArray("1 2 3 4 5 6 7\n2 9 16 9 20 21 3\n") << import << 1
            << QString() << refused + QStringLiteral("2行目: 本数字に同じ数字があります (9, 9)\n")
            << first1197;
        QTest::newRow("refused: a stored draw differs")
            << first1197 << QByteArray("03,24,28,36,37,39,26,\r\n") << import << 1 << QString()
            << refused + QStringLiteral("1行目: 第1回が保存されている抽選結果と違います\n")
            << first1197;
        QTest::newRow("refused: no such file")
            << first1197 << QByteArray()
            << QStringList{"--history", "{history}", "--import", "{file}.missing"} << 1 << QString()
            << QStringLiteral("抽選結果を取り込めませんでした。\n{file}.missing\n"
                              "ファイルが見つかりません\n")
            << first1197;
        QTest::newRow("usage: no file named")
            << first1197 << csv << QStringList{"--history", "{history}", "--import"} << 2
            << QString() << QStringLiteral("Missing value after '--import'.\n") << first1197;
        QTest::newRow("usage: two files")
            << first1197 << csv << (import + QStringList{"--import", "{file}"}) << 2 << QString()
            << QStringLiteral("--import で取り込むファイルは一つだけ指定して下さい。\n")
            << first1197;
        QTest::newRow("usage: with another action")
            << first1197 << csv << (import + QStringList{"--stats"}) << 2 << QString()
            << QStringLiteral("--import はほかの操作と一緒に指定できません。\n") << first1197;
    }

    void import()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QByteArray, after);

        const QTemporaryDir dir;
        const QString history = dir.filePath(QStringLiteral("loto.dat"));
        const QString results = dir.filePath(QStringLiteral("results.csv"));
        if (!stored.isNull()) {
            writeFile(history, stored);
        }
        if (!file.isNull()) {
            writeFile(results, file);
        }
        const auto fill = [&](QString text) {
            return text.replace(QStringLiteral("{history}"), history)
                .replace(QStringLiteral("{file}"), results);
        };
        QStringList filled;
        for (const QString &argument : arguments) {
            filled << fill(argument);
        }

        const ProgramRun run = runProgram(filled);
        QCOMPARE(run.err, fill(err));
        QCOMPARE(run.out, fill(out));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(readFile(history) == (after.isNull() ? QByteArray("<missing>") : after));
    }
};

QTEST_GUILESS_MAIN(CommandLineImportTest)
#include "commandline_import_test.moc"
