// Opening the result entry window, on Qt's offscreen platform, for three
// histories: the 2,097 real draws, a 50 MB file of valid records and a file of
// one 10 MB line. Each opening runs in a fresh child process, so that its peak
// resident size (getrusage ru_maxrss) is its own: the counters give the peak
// and how far it rose above the process's size just before the opening (Qt
// started, fonts loaded, one small window shown already).
#include "history/games.h"
#include "ui/entrywindow.h"
#include "ui/historysession.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class AlwaysOk final : public Prompter
{
public:
    Answer ask(QWidget *, const QString &, Icon, Buttons) override { return Answer::Ok; }
    void inform(QWidget *, const QString &, const QString &) override {}
};

struct Opening
{
    double seconds = 0;
    long peakKb = 0;
    long beforeKb = 0;
};

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void openWindow(const std::filesystem::path &history, AlwaysOk &prompter)
{
    HistorySession session(history, loto6::loto6Game());
    EntryWindow window(session, prompter);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "entry window not shown\n");
        _exit(2);
    }
    QCoreApplication::processEvents();
}

// In the child: start Qt, open the window once on a tiny file, then measure
// the opening on the given history.
[[noreturn]] void measureInChild(const std::filesystem::path &history,
                                 const std::filesystem::path &tiny, int resultFd)
{
    int argc = 1;
    std::array<char *, 2> argv{const_cast<char *>("entrywindow_bench"), nullptr};
    QApplication app(argc, argv.data());
    AlwaysOk prompter;
    openWindow(tiny, prompter);

    Opening opening;
    opening.beforeKb = peakResidentKb();
    QElapsedTimer timer;
    timer.start();
    openWindow(history, prompter);
    opening.seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    opening.peakKb = peakResidentKb();
    const bool written = write(resultFd, &opening, sizeof opening) == sizeof opening;
    _exit(written ? 0 : 3);
}

bool measure(const std::filesystem::path &history, const std::filesystem::path &tiny,
             Opening &opening)
{
    std::array<int, 2> result{};
    if (pipe(result.data()) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(result[0]);
        measureInChild(history, tiny, result[1]);
    }
    close(result[1]);
    const bool read = child > 0 && ::read(result[0], &opening, sizeof opening) == sizeof opening;
    close(result[0]);
    int status = 0;
    return read && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

class Histories
{
public:
    Histories()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("loto6-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_folder);
        const std::filesystem::path real = LOTO6_DATA_DIR "/loto6-real-2097.dat";
        if (!std::filesystem::exists(real)) {
            std::fprintf(stderr, "missing %s\n", real.c_str());
            std::abort();
        }
        std::filesystem::create_directories(m_folder / "real");
        std::filesystem::copy_file(real, m_folder / "real" / "loto.dat");
        writeValidRecords(m_folder / "records", 50 << 20);
        writeOneLine(m_folder / "oneline", 10 << 20);
        std::filesystem::create_directories(m_folder / "tiny");
        std::ofstream(m_folder / "tiny" / "loto.dat", std::ios::binary)
            << "05,32,11,40,07,23,18,\r\n";
    }
    ~Histories() { std::filesystem::remove_all(m_folder); }
    Histories(const Histories &) = delete;
    Histories &operator=(const Histories &) = delete;

    std::filesystem::path history(const char *name) const { return m_folder / name / "loto.dat"; }

private:
    static void writeValidRecords(const std::filesystem::path &folder, std::size_t bytes)
    {
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / "loto.dat", std::ios::binary);
        std::mt19937 engine(14);
        std::array<int, 43> numbers{};
        for (int i = 0; i < 43; ++i) {
            numbers[i] = i + 1;
        }
        for (std::size_t written = 0; written < bytes; written += 23) {
            std::shuffle(numbers.begin(), numbers.end(), engine);
            char line[32];
            std::snprintf(line, sizeof line, "%02d,%02d,%02d,%02d,%02d,%02d,%02d,\r\n", numbers[0],
                          numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6]);
            out << line;
        }
    }

    static void writeOneLine(const std::filesystem::path &folder, std::size_t bytes)
    {
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / "loto.dat", std::ios::binary);
        const std::string piece = "05,32,11,40,07,23,18,";
        for (std::size_t written = 0; written < bytes; written += piece.size()) {
            out << piece;
        }
    }

    std::filesystem::path m_folder;
};

const Histories &histories()
{
    static const Histories made;
    return made;
}

void openingBenchmark(benchmark::State &state, const char *name)
{
    const Histories &files = histories();
    const std::filesystem::path history = files.history(name);
    double peakMb = 0;
    double aboveMb = 0;
    for (auto _ : state) {
        Opening opening;
        if (!measure(history, files.history("tiny"), opening)) {
            state.SkipWithError("the child process failed");
            return;
        }
        state.SetIterationTime(opening.seconds);
        peakMb = std::max(peakMb, static_cast<double>(opening.peakKb) / 1024.0);
        aboveMb =
            std::max(aboveMb, static_cast<double>(opening.peakKb - opening.beforeKb) / 1024.0);
    }
    state.counters["peak_MB"] = peakMb;
    state.counters["above_start_MB"] = aboveMb;
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(history)) / (1 << 20);
}

void BM_OpenEntryWindow_Real2097(benchmark::State &state)
{
    openingBenchmark(state, "real");
}
void BM_OpenEntryWindow_50MBOfRecords(benchmark::State &state)
{
    openingBenchmark(state, "records");
}
void BM_OpenEntryWindow_One10MBLine(benchmark::State &state)
{
    openingBenchmark(state, "oneline");
}

BENCHMARK(BM_OpenEntryWindow_Real2097)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEntryWindow_50MBOfRecords)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEntryWindow_One10MBLine)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
