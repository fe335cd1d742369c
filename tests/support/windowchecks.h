// Checks that hold for every window: every control lies within its parent,
// every text is drawn in a Japanese face, Tab reaches every control.
#pragma once

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QSet>
#include <QStringList>
#include <QTest>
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

// Names of the controls Tab never reaches: shown, enabled, taken to by Tab,
// and not met while Tab is pressed from `first` round the window until the
// focus comes back to it (or after 200 presses). Of a group of radio buttons
// Tab reaches the one chosen; the arrows go on from there. A scroll area's
// viewport is the area's own business.
inline QStringList controlsTabMisses(QWidget *window, QWidget *first)
{
    first->setFocus(Qt::TabFocusReason);
    QSet<const QWidget *> reached;
    for (int press = 0; press < 200 && QApplication::focusWidget() != nullptr; ++press) {
        QWidget *focused = QApplication::focusWidget();
        reached.insert(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) {
            break;
        }
    }
    QStringList missed;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        const auto *radio = qobject_cast<const QRadioButton *>(child);
        const auto *area = qobject_cast<const QAbstractScrollArea *>(child->parentWidget());
        if (area != nullptr && area->viewport() == child) {
            continue;
        }
        const bool takesTab = (child->focusPolicy() & Qt::TabFocus) != 0 &&
                              (radio == nullptr || radio->isChecked() || !radio->autoExclusive());
        const QWidget *taker = child->focusProxy() != nullptr ? child->focusProxy() : child;
        if (takesTab && child->isVisibleTo(window) && child->isEnabled() &&
            child->window() == window && !reached.contains(taker)) {
            missed << (child->objectName().isEmpty()
                           ? QString::fromLatin1(child->metaObject()->className())
                           : child->objectName());
        }
    }
    return missed;
}

// A dark desktop, as a dark theme gives it.
inline QPalette darkPalette()
{
    QPalette dark;
    const QColor light(0xe0, 0xe0, 0xe0);
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, light);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Text, light);
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, light);
    dark.setColor(QPalette::Highlight, QColor(0x2f, 0x65, 0xca));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ToolTipText, light);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    return dark;
}
