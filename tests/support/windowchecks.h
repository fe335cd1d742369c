// Checks that hold for both windows: every control lies within its parent, and
// every text is drawn in a Japanese face.
#pragma once

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QWidget>

// Names of the controls that stick out of their parent's area.
inline QStringList controlsOutsideTheirParent(const QWidget *window)
{
    QStringList outside;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (child->objectName().isEmpty() || child->objectName().startsWith("qt_") ||
            child->isWindow()) {
            continue;
        }
        if (!child->parentWidget()->rect().contains(child->geometry())) {
            outside << child->objectName();
        }
    }
    return outside;
}

// Names of the controls whose font resolves to a face without Japanese.
inline QStringList controlsWithoutJapaneseFace(const QWidget *window)
{
    QStringList latinOnly;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (child->objectName().isEmpty() || child->objectName().startsWith("qt_")) {
            continue;
        }
        const QString family = QFontInfo(child->font()).family();
        if (!QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) {
            latinOnly << child->objectName() + ": " + family;
        }
    }
    return latinOnly;
}
