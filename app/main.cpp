#include "app/argumenttext.h"
#include "app/commandline.h"
#include "app/historylocation.h"
#include "ui/application.h"
#include "ui/layouttable.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

namespace {

// No organisation name: the user's data folder is exactly .../loto6.
void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("loto6"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTO6_VERSION));
}

// The toolkit's own texts (the command line's usage errors, the buttons of
// its dialogs) in Japanese like the rest of the program, whatever the locale.
void translateTheToolkit(QTranslator &translator)
{
    if (translator.load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
}

// Where a window could be shown at all: a platform asked for, or an X or
// Wayland display to connect to. Without one the toolkit would abort.
bool displayReachable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    constexpr std::array kWays{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    return std::ranges::any_of(kWays,
                               [](const char *name) { return !qEnvironmentVariableIsEmpty(name); });
#else
    return true;
#endif
}

std::filesystem::path historyFile(const CommandLine &commandLine)
{
    return loto6::historyFileInUse(commandLine.historyOverride(), commandLine.game());
}

// The command line is read again once the translation is in place, so that
// its usage errors are worded in Japanese.
int runWithoutWindow(int argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    nameTheProgram();
    QTranslator translator;
    translateTheToolkit(translator);
    QTextStream out(stdout);
    QTextStream err(stderr);
    CommandLine commandLine;
    if (!commandLine.parse(loto6::argumentsFromBytes(argc, argv))) {
        err << commandLine.errorText() << '\n';
        return static_cast<int>(CommandLine::Status::UsageError);
    }
    if (commandLine.wantsHelp()) {
        out << commandLine.helpText();
        return 0;
    }
    if (commandLine.wantsVersion()) {
        out << CommandLine::versionText(historyFile(commandLine));
        return 0;
    }
    try {
        return commandLine.runAction(historyFile(commandLine), out, err);
    } catch (const std::bad_alloc &) {
        out.flush();
        err << QStringLiteral("メモリーが足りないため、最後まで続けられませんでした。") << '\n';
        return static_cast<int>(CommandLine::Status::Refused);
    }
}

int runWindows(int argc, char **argv, const CommandLine &commandLine)
{
    QApplication app(argc, argv);
    nameTheProgram();
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTO6_APP_ID));
    QApplication::setFont(layout::defaultUiFont());
    QTranslator translator;
    translateTheToolkit(translator);

    MessageBoxPrompter prompter;
    // One history for every window, read and watched for the whole run, of
    // the game chosen on the command line, else of the one chosen last.
    const loto6::Game &game =
        Application::gameToOpen(commandLine.gameGiven() ? &commandLine.game() : nullptr);
    const Application application(loto6::historyFileInUse(commandLine.historyOverride(), game),
                                  game, prompter);
    application.mainWindow().show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    CommandLine commandLine;
    const bool parsed = commandLine.parse(loto6::argumentsFromBytes(argc, argv));
    if (!parsed || commandLine.wantsHelp() || commandLine.wantsVersion() ||
        commandLine.isAction()) {
        return runWithoutWindow(argc, argv);
    }
    if (!displayReachable()) {
        std::fputs("画面に接続できないため、ウィンドウを開けません"
                   "（DISPLAY も WAYLAND_DISPLAY も設定されていません）。\n"
                   "コマンドラインの機能は画面なしで使えます（loto6 --help）。\n",
                   stderr);
        return static_cast<int>(CommandLine::Status::UsageError);
    }
    return runWindows(argc, argv, commandLine);
}
