// Checks that hold for both windows: every control lies within its parent, and
// every text is drawn in a Japanese face.
#pragma once

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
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

// Empty when the label's caption fits its box (on one line, or wrapped where
// the label wraps), else what sticks out.
inline QString captionOverflow(const QLabel *label)
{
    const QString caption = label->text();
    const QRect box = label->contentsRect();
    const int flags =
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(box, flags, caption);
    if (box.contains(needed)) {
        return {};
    }
    return QStringLiteral("%1 \"%2\": needs %3x%4 in %5x%6")
        .arg(label->objectName(), caption)
        .arg(needed.width())
        .arg(needed.height())
        .arg(box.width())
        .arg(box.height());
}

// "name | description | labels that name it", as a screen reader gets them.
// The name given to a control, else the name the toolkit makes of it (for a
// label its text; some platforms name a drop-down by its label only).
inline QString accessibleSummary(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QStringList labels;
    for (const auto &[other, relation] : iface->relations(QAccessible::Label)) {
        if (other->object()) {
            labels << other->object()->objectName();
        }
    }
    const QString name = widget->accessibleName().isEmpty() ? iface->text(QAccessible::Name)
                                                            : widget->accessibleName();
    return name + " | " + iface->text(QAccessible::Description) + " | " + labels.join(',');
}

// The same for the caption given, put into the label first.
inline QString captionOverflow(QLabel *label, const QString &caption)
{
    label->setText(caption);
    return captionOverflow(static_cast<const QLabel *>(label));
}
