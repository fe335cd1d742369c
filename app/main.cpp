#include "app/argumenttext.h"
#include "app/commandline.h"
#include "app/historylocation.h"
#include "ui/layouttable.h"
#include "ui/mainwindow.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// No organisation name: the user's data folder is exactly .../loto6.
void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("loto6"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTO6_VERSION));
}

std::filesystem::path historyFile(const CommandLine &commandLine)
{
    return loto6::historyFileInUse(commandLine.historyOverride());
}

int runWithoutWindow(int argc, char **argv, const CommandLine &commandLine)
{
    const QCoreApplication app(argc, argv);
    nameTheProgram();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (commandLine.wantsHelp()) {
        out << commandLine.helpText();
        return 0;
    }
    if (commandLine.wantsVersion()) {
        out << CommandLine::versionText(historyFile(commandLine));
        return 0;
    }
    return commandLine.runAction(historyFile(commandLine), out, err);
}

int runWindows(int argc, char **argv, const CommandLine &commandLine)
{
    QApplication app(argc, argv);
    nameTheProgram();
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTO6_APP_ID));
    QApplication::setFont(layout::defaultUiFont());
    // Japanese captions for the toolkit's own buttons (OK, キャンセル).
    QTranslator qtTranslations;
    if (qtTranslations.load(QStringLiteral("qtbase_ja"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslations);
    }

    MessageBoxPrompter prompter;
    MainWindow window(historyFile(commandLine), prompter);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    CommandLine commandLine;
    if (!commandLine.parse(loto6::argumentsFromBytes(argc, argv))) {
        std::fprintf(stderr, "%s\n", commandLine.errorText().toLocal8Bit().constData());
        return static_cast<int>(CommandLine::Status::UsageError);
    }
    if (commandLine.wantsHelp() || commandLine.wantsVersion() || commandLine.isAction()) {
        return runWithoutWindow(argc, argv, commandLine);
    }
    return runWindows(argc, argv, commandLine);
}
