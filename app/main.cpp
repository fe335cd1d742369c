#include "ui/layouttable.h"
#include "ui/mainwindow.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <filesystem>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(layout::defaultUiFont());
    // Japanese captions for the toolkit's own buttons (OK, キャンセル).
    QTranslator qtTranslations;
    if (qtTranslations.load(QStringLiteral("qtbase_ja"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslations);
    }

    MessageBoxPrompter prompter;
    // The history file sits beside the executable.
    MainWindow window(loto6::historyPath(std::filesystem::path(
                          QCoreApplication::applicationDirPath().toStdU16String())),
                      prompter);
    window.show();
    return QApplication::exec();
}
