#include "ui/prompter.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

Prompter::Answer importOrLater(QMessageBox &box)
{
    QPushButton *import = box.addButton(QStringLiteral("取り込む…"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("後で"), QMessageBox::RejectRole);
    box.setDefaultButton(import);
    box.exec();
    return box.clickedButton() == import ? Prompter::Answer::Import : Prompter::Answer::Later;
}

} // namespace

Prompter::Answer MessageBoxPrompter::ask(QWidget *parent, const QString &text, Icon icon,
                                         Buttons buttons)
{
    if (buttons == Buttons::ImportOrLater) {
        QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                        QStringLiteral("確認！"), text, QMessageBox::NoButton, parent);
        return importOrLater(box);
    }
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

QString MessageBoxPrompter::chooseFile(QWidget *parent, const QString &title,
                                       const QStringList &nameFilters)
{
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(nameFilters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}
