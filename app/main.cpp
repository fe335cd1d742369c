#include "app/commandline.h"
#include "history/drawhistory.h"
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

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("loto6"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTO6_VERSION));
}

// The history file beside the executable, unless --history names another.
std::filesystem::path historyFile(const CommandLine &commandLine)
{
    const std::filesystem::path chosen = commandLine.historyOverride();
    if (!chosen.empty()) {
        return chosen;
    }
    return loto6::historyPath(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()));
}

int runWithoutWindow(int argc, char *argv[], const CommandLine &commandLine)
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

int runWindows(int argc, char *argv[], const CommandLine &commandLine)
{
    QApplication app(argc, argv);
    nameTheProgram();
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
    if (!commandLine.parse(argumentsOf(argc, argv))) {
        std::fprintf(stderr, "%s\n", commandLine.errorText().toLocal8Bit().constData());
        return static_cast<int>(CommandLine::Status::UsageError);
    }
    if (commandLine.wantsHelp() || commandLine.wantsVersion() || commandLine.isAction()) {
        return runWithoutWindow(argc, argv, commandLine);
    }
    return runWindows(argc, argv, commandLine);
}
