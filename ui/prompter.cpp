#include "ui/prompter.h"

#include <QMessageBox>

Prompter::Answer MessageBoxPrompter::ask(QWidget *parent, const QString &text, Icon icon,
                                         Buttons buttons)
{
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QStringLiteral("確認！"), text,
                    buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                 : QMessageBox::Ok,
                    parent);
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

void MessageBoxPrompter::inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    if (parent) {
        box.setIconPixmap(parent->windowIcon().pixmap(48));
    }
    box.exec();
}
