#include "ui/layouttable.h"
#include "ui/mainwindow.h"
#include "ui/prompter.h"

#include <QApplication>
#include <filesystem>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(layout::defaultUiFont());

    MessageBoxPrompter prompter;
    // The history file sits beside the executable.
    MainWindow window(std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()),
                      prompter);
    window.show();
    return QApplication::exec();
}
