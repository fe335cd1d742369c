// Reaching the controls of a window under test, and showing it, for the
// window tests: a missing control or a window that never shows stops the test.
#pragma once

#include <QString>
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
