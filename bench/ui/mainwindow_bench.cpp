// From the click on "消去法予想" to the finished list in the real main window,
// on a full table of 601 draws with every lag, on Qt's offscreen platform.
#include "ui/controlnames.h"
#include "ui/historysession.h"
#include "ui/mainwindow.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

class AlwaysOk final : public Prompter
{
public:
    Answer ask(QWidget *, const QString &, Icon, Buttons) override { return Answer::Ok; }
    void inform(QWidget *, const QString &, const QString &) override {}
};

void BM_EliminationClickToList(benchmark::State &state)
{
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(LOTO6_DATA_DIR "/loto6-real-1197.dat"),
                dir.filePath(QStringLiteral("loto.dat")));
    AlwaysOk prompter;
    HistorySession session(dir.filePath(QStringLiteral("loto.dat")).toStdString());
    MainWindow window(session, prompter);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not shown");
        return;
    }
    if (state.range(0) != 1) {
        QTest::mouseClick(window.findChild<QRadioButton *>(QString::fromLatin1(mainform::kAllLags)),
                          Qt::LeftButton);
    }
    auto *button =
        window.findChild<QPushButton *>(QString::fromLatin1(mainform::kEliminationButton));
    auto *list =
        window.findChild<QPlainTextEdit *>(QString::fromLatin1(mainform::kEliminationList));
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        benchmark::DoNotOptimize(list->document()->blockCount());
    }
    state.counters["lagDepth"] = window.lagDepth();
}

BENCHMARK(BM_EliminationClickToList)->Arg(1)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The notice about the long history is remembered in the settings: keep them out of the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
