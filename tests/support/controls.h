// Reaching the controls of a window under test, and showing it, for the
// window tests: a missing control or a window that never shows stops the test.
#pragma once

#include "ui/controlnames.h"

#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

template<typename W = QWidget> W *findControl(const QWidget *window, const QString &name)
{
    auto *widget = window->findChild<W *>(name);
    if (!widget) {
        qFatal("no control %s", qPrintable(name));
    }
    return widget;
}

inline void showWindow(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        qFatal("the %s was not shown", window->metaObject()->className());
    }
}

// Types the draw 01,02,03,04,05,06,07 on the entry window's keypad, a click
// on each key, and saves it with データー入力.
inline void saveOneToSevenOnTheKeypad(const QWidget *entry)
{
    for (int number = 1; number <= 7; ++number) {
        QTest::mouseClick(
            findControl<QPushButton>(entry, QString::fromLatin1(entryform::kDigitKeys[number])),
            Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(entry, QString::fromLatin1(entryform::kOkKey)),
                          Qt::LeftButton);
    }
    QTest::mouseClick(findControl<QPushButton>(entry, QString::fromLatin1(entryform::kSaveButton)),
                      Qt::LeftButton);
}

// The texts of a list's items, top to bottom.
inline QStringList listedTexts(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines << list->item(i)->text();
    }
    return lines;
}
