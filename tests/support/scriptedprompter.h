// Answers the program's message boxes in place of a user and keeps what was asked.
#pragma once

#include "ui/prompter.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <functional>

class ScriptedPrompter final : public Prompter
{
public:
    struct Asked
    {
        QString text;
        Icon icon;
        Buttons buttons;
        QWidget *parent;
        bool parentOnScreen; // shown and exposed when the box opened
    };

    Answer ask(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override
    {
        const bool onScreen = parent && parent->isVisible() && parent->windowHandle() &&
                              parent->windowHandle()->isExposed();
        asked.append({text, icon, buttons, parent, onScreen});
        if (whileAsking) {
            whileAsking();
        }
        if (answers.isEmpty()) {
            return buttons == Buttons::ImportOrLater ? Answer::Later : Answer::Ok;
        }
        return answers.takeFirst();
    }

    QString chooseFile(QWidget *, const QString &title, const QStringList &nameFilters) override
    {
        fileRequests.append({title, nameFilters});
        if (whileChoosing) {
            whileChoosing();
        }
        return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
    }

    void inform(QWidget *, const QString &title, const QString &text) override
    {
        informed.append({title, text});
    }

    QStringList texts() const
    {
        QStringList list;
        for (const Asked &a : asked) {
            list << a.text;
        }
        return list;
    }

    struct Informed
    {
        QString title;
        QString text;
    };

    QList<Asked> asked;
    QList<Informed> informed; // help and about texts
    QList<Answer> answers;    // given in turn; OK (後で for an import offer) once they run out

    struct FileRequest
    {
        QString title;
        QStringList nameFilters;
    };
    QList<FileRequest> fileRequests;
    QStringList chosenFiles; // given in turn; none chosen once they run out
    // Runs while each box is open, as a user or another program might act.
    std::function<void()> whileAsking;
    std::function<void()> whileChoosing; // runs while the file dialog would be open
};
