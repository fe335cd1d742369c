#include "ui/layouttable.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QtGlobal>
#include <cstdlib>

namespace layout {

namespace {

const QStringList &gothicFamilies()
{
    // Qt takes the first of these families that is installed, so their order is the order of
    // preference.
    static const QStringList families{QStringLiteral("ＭＳ Ｐゴシック"),
                                      QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                      QStringLiteral("Noto Sans CJK JP")};
    return families;
}

// The new widget belongs to parent, which deletes it. The caption is ignored for shapes, combo
// boxes, text boxes and list boxes.
QWidget *createWidget(const Control &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case Kind::Label: {
        // A caption wider than its fixed box goes on in a second line.
        auto *label = new QLabel(caption, parent);
        label->setAlignment((row.align == Align::Left ? Qt::AlignLeft : Qt::AlignHCenter) |
                            Qt::AlignTop);
        label->setWordWrap(true);
        return label;
    }
    case Kind::BorderedLabel: {
        // The boxes hold numbers, which sit in the middle of them.
        auto *label = new QLabel(caption, parent);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case Kind::Button:
        return new QPushButton(caption, parent);
    case Kind::Shape: {
        auto *shape = new QFrame(parent);
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
        return shape;
    }
    case Kind::Frame:
        return new QGroupBox(caption, parent);
    case Kind::Option:
        return new QRadioButton(caption, parent);
    case Kind::Combo:
        return new QComboBox(parent);
    case Kind::TextBox: {
        // The program writes these boxes; the user reads, selects and copies,
        // and Tab moves on to the next control.
        auto *text = new QPlainTextEdit(parent);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setReadOnly(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setTabChangesFocus(true);
        return text;
    }
    case Kind::ListBox: {
        auto *list = new QListView(parent);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list->setUniformItemSizes(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return list;
    }
    }
    return nullptr;
}

// Measures the text with the label's own alignment and wrapping, so the result matches what the
// label draws. Text that runs over in either direction does not fit.
bool captionFits(const QLabel *label)
{
    const QRect box = label->contentsRect();
    const int flags =
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return box.contains(label->fontMetrics().boundingRect(box, flags, label->text()));
}

} // namespace

void setFittingCaption(QLabel *label, const QString &caption, const QFont &font)
{
    constexpr double kStep = 0.5;
    constexpr double kSmallest = 6;
    label->setText(caption);
    QFont fitting = font;
    label->setFont(fitting);
    // A 9 point font is tried at 9, 8.5, 8 and so on down to 6. A caption too large even at 6
    // stays at 6, and a font sized in pixels reports -1 points, so it is not shrunk.
    while (!captionFits(label) && fitting.pointSizeF() - kStep >= kSmallest) {
        fitting.setPointSizeF(fitting.pointSizeF() - kStep);
        label->setFont(fitting);
    }
}

QFont gothicFont(double points, bool bold)
{
    QFont font;
    font.setFamilies(gothicFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont defaultUiFont()
{
    return gothicFont(9);
}

QIcon programIcon()
{
    QIcon drawing(QStringLiteral(":/icons/resources/loto6.svg"));
    // Without an SVG engine the icon object still exists but draws nothing, so one size is
    // rendered to find out.
    if (drawing.pixmap(32).isNull()) {
        return QIcon(QStringLiteral(":/icons/resources/loto6-32.png"));
    }
    return drawing;
}

void missingControl(const QObject *window, const QString &name, const char *type)
{
    qFatal("%s has no control named \"%s\" (%s)", window->metaObject()->className(),
           qUtf8Printable(name), type);
    std::abort(); // qFatal does not return; this says so to the compiler too
}

QHash<QString, QWidget *> build(QWidget *window, std::span<const Control> table)
{
    QHash<QString, QWidget *> controls;
    for (const Control &row : table) {
        QWidget *parent = window;
        if (row.parent != nullptr) {
            parent = controls.value(QString::fromLatin1(row.parent));
            if (parent == nullptr) {
                missingControl(window, QString::fromLatin1(row.parent), "a frame of its table");
            }
        }
        QWidget *widget = createWidget(row, parent);
        widget->setObjectName(QString::fromLatin1(row.name));
        widget->setGeometry(pixels(row.left), pixels(row.top), pixels(row.width),
                            pixels(row.height));
        if (row.points > 0) {
            widget->setFont(gothicFont(row.points, row.bold));
        } else if (row.bold) {
            QFont font = widget->font();
            font.setBold(true);
            widget->setFont(font);
        }
        controls.insert(widget->objectName(), widget);
    }
    return controls;
}

void setTabOrder(std::initializer_list<QWidget *> order)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : order) {
        if (previous) {
            // Qt links two widgets at a time, so a, b, c becomes a to b, then b to c.
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

void fixAndCentre(QWidget *window, int widthTwips, int heightTwips)
{
    // The size is set first, as centre() works from the window's present frame.
    window->setFixedSize(pixels(widthTwips), pixels(heightTwips));
    centre(window);
}

void centre(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        // The available area leaves out task bars and docks, so the window is centred in the space
        // that is free.
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace layout
